// Key codes the programs compare; the table itself is the platform's.
#pragma once

#include "platform/keys.h"
