#pragma once
// What a step that can fail gives back: its value, or the reason it failed in the words a
// person reads ("line 7: number 48 (n3) is outside 1..47"). Result<void> (Status) is for a
// step with nothing to give back. A failing step says so with `return base::Fail(reason);`.
//
// It is not an exception and not an error code: the reason is a finished message, and a
// caller either passes it on or shows it. What a failed step leaves unchanged is its own
// contract, written in its header.
#include <optional>
#include <string>
#include <utility>

namespace base {

// The reason a step failed; converts to a failed Result of any type.
struct [[nodiscard]] Failure {
    std::string reason;
};

inline Failure Fail(std::string reason) {
    return Failure{std::move(reason)};
}

template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.reason)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; asking a failed result for it throws std::bad_optional_access.
    const T& value() const& { return value_.value(); }
    T& value() & { return value_.value(); }
    T&& value() && { return std::move(value_.value()); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // Why it failed; empty when it did not.
    const std::string& error() const { return error_; }

    // A result holding `value` (never a failed one), as std::optional compares.
    friend bool operator==(const Result& result, const T& value) {
        return result.ok() && *result == value;
    }

  private:
    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : ok_(false), error_(std::move(failure.reason)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

    // Why it failed; empty when it did not.
    const std::string& error() const { return error_; }

  private:
    bool ok_ = true;
    std::string error_;
};

using Status = Result<void>;

// The success of a step with nothing to give back, for `return base::Ok();`.
inline Status Ok() {
    return {};
}

}  // namespace base
