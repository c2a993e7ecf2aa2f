#include "app_state.h"
