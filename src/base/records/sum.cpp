#include "records/sum.h"

#include <cmath>

namespace records {

Sum::Sum(std::initializer_list<double> amounts)
{
    for (const double amount : amounts)
        *this += amount;
}

Sum& Sum::operator+=(double amount)
{
    // An infinity stays one, and meeting its opposite gives NaN: once beyond, a sum has no value for good.
    sum_ += amount;
    return *this;
}

Sum& Sum::operator-=(double amount)
{
    return *this += -amount;
}

Sum& Sum::operator+=(const Sum& other)
{
    return *this += other.sum_;
}

Sum& Sum::operator-=(const Sum& other)
{
    return *this -= other.sum_;
}

std::optional<double> Sum::value() const
{
    return std::isfinite(sum_) ? std::optional(sum_) : std::nullopt;
}

} // namespace records
