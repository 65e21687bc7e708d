// Stand-ins for the English-to-Dutch stages until they are built: they
// leave the sentence as it is, so every word is written as the word
// analysis translated it.
#include "core/frame/stage_entry_points.h"

namespace zr {

void EnglishHomographPass() {}
void EnglishVerbGroupPass() {}
void NegatedAuxiliaryPass() {}
void DutchFixupPass() {}

}  // namespace zr
