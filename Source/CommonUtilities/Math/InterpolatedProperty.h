#pragma once

#include "CommonUtilities/Math/Lerp.h"

#include <type_traits>

namespace CommonUtilities
{
	// A range of values from a start to an end: evaluated at t it gives what its interpolation
	// function makes of the two ends, Lerp unless another is given (a gradient pair evaluates to a
	// colour, so its result type differs).
	template<typename T, typename TResult = T>
	struct InterpolatedProperty
	{
		using Interpolation = TResult (*)(const T&, const T&, const float&);

		T myStart{};
		T myEnd{};
		Interpolation myInterpolation = DefaultInterpolation();

		TResult Evaluate(const float& aT) const
		{
			return myInterpolation(myStart, myEnd, aT);
		}

		static constexpr Interpolation DefaultInterpolation()
		{
			if constexpr (std::is_same_v<T, TResult>)
			{
				return &Lerp<T>;
			}
			else
			{
				return nullptr;
			}
		}
	};
}
