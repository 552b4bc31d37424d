#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace taiga {

/// Multicast callback with zero or one argument. Subscribers add themselves (usually on their first
/// frame) and keep the returned id to remove themselves; raising while a handler subscribes or
/// unsubscribes is safe (changes take effect for the next raise).
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int;

  /// Adds a handler and returns its id.
  Id Add(Handler handler) {
    Id id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }
  /// Removes the handler with this id; unknown ids are ignored.
  void Remove(Id id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) { handlers_.erase(it); return; }
  }
  void Clear() { handlers_.clear(); }
  int count() const { return int(handlers_.size()); }
  bool empty() const { return handlers_.empty(); }
  /// Calls every handler in the order they were added.
  void Invoke(Args... args) const {
    auto snapshot = handlers_;
    for (auto& [id, h] : snapshot) h(args...);
  }

 private:
  std::vector<std::pair<Id, Handler>> handlers_;
  Id nextId_ = 1;
};

}  // namespace taiga
