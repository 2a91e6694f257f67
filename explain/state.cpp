#include "explain/state.h"

namespace explain_mode {

ExplainState state;

}  // namespace explain_mode
