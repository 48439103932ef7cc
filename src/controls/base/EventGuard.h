#pragma once

// Keeps exceptions out of Qt's event loop. Qt's own frames do not unwind, so the guard stands wherever Qt calls us:
// derive a widget from TGuarded<>, and wrap a slot or timer callback that can throw in GuardedSlot.

#include <QEvent>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace korvale {

/// Tells the user of an exception that nobody caught, with the message dialog. EAbort passes in silence.
void HandleException(const std::exception_ptr& exception) noexcept;

/// The text that the user is shown for an exception.
QString ExceptionText(const std::exception_ptr& exception);

using TExceptionHandler = std::function<void(const std::exception_ptr&)>;

/// Puts a host's handler in the place of the message dialog; an empty one restores it. Returns the previous handler.
TExceptionHandler SetExceptionHandler(TExceptionHandler handler);

/// Runs `action`. If it throws, hands the exception to HandleException and returns false.
template <typename TAction>
bool Guarded(TAction&& action) noexcept
{
    std::exception_ptr exception;
    try {
        std::forward<TAction>(action)();
        return true;
    } catch (...) {
        exception = std::current_exception();
    }
    HandleException(exception);
    return false;
}

/// `connect(timer, &QTimer::timeout, this, GuardedSlot([this] { ... }))`. Name the signal's arguments if the slot
/// takes them: `GuardedSlot<int>([this](int row) { ... })`.
template <typename... TArguments, typename TSlot>
auto GuardedSlot(TSlot slot)
{
    return [slot = std::move(slot)](TArguments... arguments) { Guarded([&] { slot(arguments...); }); };
}

/// A Qt class whose event handlers (keyPressEvent, paintEvent and the rest) may throw. An event whose handler threw
/// counts as handled.
template <typename TBase>
class TGuarded : public TBase {
public:
    using TBase::TBase;

protected:
    bool event(QEvent* event) override
    {
        bool handled = true;
        if (!Guarded([&] { handled = TBase::event(event); }))
            event->accept();
        return handled;
    }
};

} // namespace korvale
