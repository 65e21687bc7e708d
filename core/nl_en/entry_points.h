// The Dutch-to-English clause transfer as the sentence loop calls it at each
// sentence end of two or more words (see core/nl_en/entry_points.h),
// before the English clean-up stage of the Dutch analysis.
#pragma once

namespace zr {

void DutchTransferPass();

}  // namespace zr
