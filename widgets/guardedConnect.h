// Connections whose handlers may raise errors.
//
// A handler that throws must never unwind through Qt's signal dispatch. ConnectGuarded ends the
// error at the handler: it is shown in the standard error box (RunGuarded, the same rule as the
// application's notify()) and the user action is abandoned, leaving the window as it was.
// Every window connects its buttons, fields and lists this way.
#pragma once

#include "widgets/TRovantaApplication.h"

#include <QObject>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace guardedConnectDetail {
template <typename F, typename Tuple, std::size_t... I>
constexpr bool InvocableWithPrefix(std::index_sequence<I...>) {
  return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}

// Calls the handler with the longest leading part of the signal's arguments it accepts.
template <std::size_t N, typename F, typename Tuple>
void CallWithLongestPrefix(F& handler, Tuple& args) {
  if constexpr (InvocableWithPrefix<F, Tuple>(std::make_index_sequence<N>{})) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      handler(std::get<I>(args)...);
    }
    (std::make_index_sequence<N>{});
  } else {
    static_assert(N > 0, "the handler cannot be called with the signal's arguments");
    if constexpr (N > 0)
      CallWithLongestPrefix<N - 1>(handler, args);
  }
}
} // namespace guardedConnectDetail

// A signal to a callable (lambda) run in the context object's thread; the connection ends with
// the context. The callable takes the signal's arguments, or fewer from the left.
template <typename Sender, typename Signal, typename Handler>
requires(!std::is_member_function_pointer_v<Handler>) QMetaObject::Connection
    ConnectGuarded(const Sender* sender, Signal signal, const QObject* context, Handler handler) {
  return QObject::connect(
      sender, signal, context, [handler = std::move(handler)](auto&&... args) mutable {
        auto arguments = std::forward_as_tuple(args...);
        RunGuarded([&] {
          guardedConnectDetail::CallWithLongestPrefix<sizeof...(args)>(handler, arguments);
        });
      });
}

// A signal to a member function of the receiver, called with the signal's arguments (or fewer,
// from the left).
template <typename Sender, typename Signal, typename Receiver, typename Result, typename... Args>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       Result (Receiver::*slot)(Args...)) {
  return QObject::connect(sender, signal, receiver, [receiver, slot](Args... args) {
    RunGuarded([&] { (receiver->*slot)(std::forward<Args>(args)...); });
  });
}

// Ends every connection from the receiver's child widgets to the receiver. Windows call it first
// in their destructors: a field may still signal while its window goes (the focused field loses
// the focus as the window is freed), and by then the window's own parts are gone, so none of its
// handlers may run.
inline void EndChildSignals(QObject* receiver) {
  for (QObject* child : receiver->findChildren<QObject*>())
    QObject::disconnect(child, nullptr, receiver, nullptr);
}
