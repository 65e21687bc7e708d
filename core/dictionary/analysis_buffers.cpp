/*
 * Defines the one process-wide instance of each shared analysis state.
 */
#include "core/dictionary/analysis_buffers.h"

namespace zr {

AnalysisBuffersState AnalysisBuffers;
WordAnalysisState WordAnalysis;

}  // namespace zr
