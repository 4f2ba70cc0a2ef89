/*
 * Two age bands, with their numeric values written out explicitly.
 */
#pragma once

namespace rewinda::data {

enum class AgeBand { Under18 = 0, Over18 = 1 };

}  // namespace rewinda::data
