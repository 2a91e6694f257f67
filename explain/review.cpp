#include "explain/review.h"

namespace explain_mode {

Review review;

}  // namespace explain_mode
