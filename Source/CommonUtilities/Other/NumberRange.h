#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace CommonUtilities
{
	// The shortest text that reads back as the same number.
	template <typename T>
	std::string FormatNumber(const T aValue)
	{
		char text[32];
		const std::to_chars_result end = std::to_chars(text, text + sizeof(text), aValue);
		return std::string(text, end.ptr);
	}

	// The values a number read from a file may take once it is stored as T. A whole-number type
	// takes whole numbers only; a floating-point type takes no value that storing would round to
	// zero or to infinity.
	template <typename T>
	class NumberRange
	{
		static_assert(std::is_arithmetic_v<T>);

	public:
		constexpr NumberRange(const T aMinimum, const T aMaximum) : myMinimum(aMinimum), myMaximum(aMaximum) {}

		static constexpr NumberRange Whole() { return NumberRange(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()); }
		static constexpr NumberRange Positive() { return NumberRange(SmallestPositive(), std::numeric_limits<T>::max()); }

		// Nothing when the value lies outside the range.
		std::optional<T> Narrow(const double aValue) const
		{
			if (!(aValue >= static_cast<double>(myMinimum) && aValue <= static_cast<double>(myMaximum)))
			{
				return std::nullopt;
			}
			if constexpr (std::is_integral_v<T>)
			{
				if (std::trunc(aValue) != aValue)
				{
					return std::nullopt;
				}
			}
			else if (aValue != 0.0 && std::fabs(aValue) < static_cast<double>(std::numeric_limits<T>::min()))
			{
				return std::nullopt;
			}
			return static_cast<T>(aValue);
		}

		// As a message would say it: "a number from 1 to 100".
		std::string Describe() const
		{
			std::string description = std::string(std::is_integral_v<T> ? "a whole number" : "a number") + " from " + FormatNumber(myMinimum)
				+ " to " + FormatNumber(myMaximum);
			if constexpr (std::is_floating_point_v<T>)
			{
				const T smallest = std::numeric_limits<T>::min();
				if (myMinimum < smallest && myMaximum > -smallest)
				{
					description += ", either 0 or no nearer to 0 than " + FormatNumber(smallest);
				}
			}
			return description;
		}

	private:
		static constexpr T SmallestPositive() { return std::is_integral_v<T> ? T(1) : std::numeric_limits<T>::min(); }

		T myMinimum;
		T myMaximum;
	};
}
