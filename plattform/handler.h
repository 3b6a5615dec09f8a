#pragma once
// Every event handler runs through `ausfuehren`: a failure that escapes it ends the handler,
// is shown in the error box, and the program goes on with the next event. No C++ exception
// ever crosses Qt's event loop.

#include <functional>

namespace plattform {

// Runs the handler; returns false when a failure escaped it. Inside a paint event no modal
// window may open, so there `verzoegert` shows the error box after the event has returned.
bool ausfuehren(const std::function<void()>& handler, bool verzoegert = false) noexcept;

// A slot that runs `handler` through `ausfuehren`, whatever the signal's arguments.
template <typename Handler> auto abgesichert(Handler handler)
{
    return [handler](auto&&...) { ausfuehren(handler); };
}

} // namespace plattform
