#pragma once

#include "host/database/Object.h"

namespace Standin {

/// Who is at work, and so owns every new object. Reached through RunState<CurrentUser>().
struct CurrentUser {
    Ledra::UserId id = Ledra::LocalUser;
};

}  // namespace Standin
