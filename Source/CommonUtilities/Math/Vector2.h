/*
 * A two-component vector template with length, normalising, dot product and arithmetic. The
 * compound operators do the component work, and the binary ones apply them to a copy of the vector
 * operand, so a change to the former carries over to the latter.
 */
#pragma once

#include <cmath>

namespace CommonUtilities
{
	template<typename T>
	class Vector2
	{
	public:
		T x = T();
		T y = T();

		constexpr Vector2() = default;
		constexpr Vector2(const T& aX, const T& aY) : x(aX), y(aY) {}

		T LengthSqr() const { return x * x + y * y; }
		T Length() const { return static_cast<T>(std::sqrt(LengthSqr())); }

		// The zero vector has no direction and stays zero.
		Vector2 GetNormalized() const
		{
			const T length = Length();
			// The exact test guards the division below; a vector so tiny that its squares
			// underflow to 0 also comes back as zero.
			if (length == T())
			{
				return Vector2();
			}
			// For (3, 4) the length is 5 and the inverse 0.2, giving (0.6, 0.8).
			const T inverseLength = T(1) / length;
			return Vector2(x * inverseLength, y * inverseLength);
		}

		void Normalize() { *this = GetNormalized(); }

		T Dot(const Vector2& aVector) const { return x * aVector.x + y * aVector.y; }

		Vector2 operator-() const { return Vector2(-x, -y); }

		Vector2& operator+=(const Vector2& aVector)
		{
			x += aVector.x;
			y += aVector.y;
			return *this;
		}

		Vector2& operator-=(const Vector2& aVector)
		{
			x -= aVector.x;
			y -= aVector.y;
			return *this;
		}

		Vector2& operator*=(const T& aScalar)
		{
			x *= aScalar;
			y *= aScalar;
			return *this;
		}

		Vector2& operator/=(const T& aScalar)
		{
			x /= aScalar;
			y /= aScalar;
			return *this;
		}

		// The left operand is taken by value, so the caller's vector stays unchanged.
		friend Vector2 operator+(Vector2 aLeft, const Vector2& aRight) { return aLeft += aRight; }
		friend Vector2 operator-(Vector2 aLeft, const Vector2& aRight) { return aLeft -= aRight; }
		friend Vector2 operator*(Vector2 aVector, const T& aScalar) { return aVector *= aScalar; }
		friend Vector2 operator*(const T& aScalar, Vector2 aVector) { return aVector *= aScalar; }
		friend Vector2 operator/(Vector2 aVector, const T& aScalar) { return aVector /= aScalar; }

		// Compares components exactly, without tolerance, so rounded results may differ.
		friend bool operator==(const Vector2& aLeft, const Vector2& aRight) = default;
	};

	using Vector2f = Vector2<float>;
}
