/*
 * Writes a SharedText to a stream as the text it holds.
 */
#include "core/sharedtext.h"

#include <ostream>

namespace vantorel {

std::ostream& operator<<(std::ostream& out, const SharedText& text)
{
    return out << text.str();
}

} // namespace vantorel
