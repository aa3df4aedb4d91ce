#include "app/session.h"

namespace tav {

SessionState &session()
{
    static SessionState state;
    return state;
}

} // namespace tav
