#pragma once

#include <QString>

#include <utility>
#include <variant>

// Why a store operation failed: a translation key for the screen and a
// detail for the debug log. Neither ever holds a stored secret.
struct StoreError
{
    QString key;
    QString detail;

    static StoreError database(const QString &detail)
    {
        return {QStringLiteral("operation_failed"), detail};
    }
};

// The value of a store operation, or why it failed.
template<typename T>
class [[nodiscard]] StoreResult
{
public:
    StoreResult(T value) : m_state(std::move(value)) {}
    StoreResult(StoreError error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // An empty error while the result holds a value.
    const StoreError &error() const
    {
        static const StoreError none;
        const StoreError *error = std::get_if<StoreError>(&m_state);
        return error ? *error : none;
    }

private:
    std::variant<T, StoreError> m_state;
};

template<>
class [[nodiscard]] StoreResult<void>
{
public:
    StoreResult() = default;
    StoreResult(StoreError error) : m_failed(true), m_error(std::move(error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const StoreError &error() const { return m_error; }

private:
    bool m_failed = false;
    StoreError m_error;
};
