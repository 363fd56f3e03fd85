#pragma once

#include <initializer_list>
#include <optional>

namespace records {

/// Amounts added up. A sum that grows beyond the largest number, or takes in an amount that is no number,
/// has no value: it would otherwise be an infinity, which no amount is.
class Sum {
public:
    Sum() = default;
    Sum(std::initializer_list<double> amounts);

    Sum& operator+=(double amount);
    Sum& operator-=(double amount);
    Sum& operator+=(const Sum& other);
    Sum& operator-=(const Sum& other);

    /// None beyond the largest number.
    std::optional<double> value() const;

    friend Sum operator+(Sum sum, const Sum& other) { return sum += other; }
    friend Sum operator-(Sum sum, const Sum& other) { return sum -= other; }

private:
    double sum_ = 0;
};

} // namespace records
