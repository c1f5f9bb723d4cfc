// Results instead of exceptions across module boundaries: a value or an
// Error saying what went wrong. An Error holds facts, not a sentence: the
// window words it in the player's language, the support report in English.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "texts/message.h"

namespace qmr {

struct Error {
    Error(Message what) : message(std::move(what)) {}
    // What the system said: its words are shown as they are, in the
    // system's language.
    Error(std::string system_words) : message(verbatim(std::move(system_words))) {}
    Error(const char* system_words) : Error(std::string(system_words)) {}

    Message message;
};

// The error in the language texts are made in on this thread.
inline std::string words(const Error& error) { return words(error.message); }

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
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

using Status = Result<void>;

}  // namespace qmr
