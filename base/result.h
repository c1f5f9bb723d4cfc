// Results instead of exceptions across module boundaries: a value or an
// Error carrying the text meant for the player.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace qmr {

struct Error {
    std::string text;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : v_(std::in_place_index<1>, std::move(error)) {}
    // From the result of a value that converts to T.
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<const U&, T>)
    Result(const Result<U>& other)
        : v_(other ? std::variant<T, Error>(std::in_place_index<0>, T(other.value()))
                   : std::variant<T, Error>(std::in_place_index<1>, other.error())) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

// An operation that yields nothing but may fail.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : failed_(true), error_(std::move(error)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }

private:
    bool failed_ = false;
    Error error_;
};

using Status = Result<void>;

}  // namespace qmr
