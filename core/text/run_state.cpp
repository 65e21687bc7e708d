/*
 * Holds the run state and sentence-writer state shared by one translate call, and hands mark lists
 * to the installed writer or frees them.
 */
#include "core/text/run_state.h"

#include "core/text/marks.h"
#include "core/text/text_io.h"

namespace zr {

RunState CurrentRun;
SentenceWriterState SentenceWriter;
TakeLoopLeftoversProc TakeLoopLeftoverMarks = nullptr;

TMark* TakeLoopLeftovers() { return TakeLoopLeftoverMarks != nullptr ? TakeLoopLeftoverMarks() : nullptr; }

void WriteOutMarks(TMark*& list) {
  if (list == nullptr) return;
  TMark* marks = list;
  // Emptied before the hand-over, so the caller never keeps marks that get freed.
  list = nullptr;
  if (CurrentRun.Writer != nullptr) {
    CurrentRun.Writer->WriteMarks(marks);
  } else {
    FreeMarks(marks);
  }
}

}  // namespace zr
