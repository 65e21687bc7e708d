#include "core/frame/analysis_buffers.h"

#include "core/model/reading_tests.h"

namespace zr {

AnalysisBuffersState AnalysisBuffers;

int FindEntryOfSameClass(int n) { return FindEntryOfSameClass(HeadArticle, MemberArticle, n); }

}  // namespace zr
