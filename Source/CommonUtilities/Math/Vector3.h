/*
 * A three-component vector template with length, normalising, dot and cross products and
 * arithmetic. Binary operators work on a by-value copy through the compound ones, which hold the
 * component arithmetic. Default construction gives the zero vector, which GetNormalized relies on
 * for its zero case.
 */
#pragma once

#include <cmath>

namespace CommonUtilities
{
	template<typename T>
	class Vector3
	{
	public:
		T x = T();
		T y = T();
		T z = T();

		constexpr Vector3() = default;
		constexpr Vector3(const T& aX, const T& aY, const T& aZ) : x(aX), y(aY), z(aZ) {}

		T LengthSqr() const { return x * x + y * y + z * z; }
		T Length() const { return static_cast<T>(std::sqrt(LengthSqr())); }

		// The zero vector has no direction and stays zero.
		Vector3 GetNormalized() const
		{
			const T length = Length();
			// Keeps the division below from producing infinities; squares that underflow to 0 take
			// this path too.
			if (length == T())
			{
				return Vector3();
			}
			const T inverseLength = T(1) / length;
			return Vector3(x * inverseLength, y * inverseLength, z * inverseLength);
		}

		void Normalize() { *this = GetNormalized(); }

		T Dot(const Vector3& aVector) const { return x * aVector.x + y * aVector.y + z * aVector.z; }

		// The result is perpendicular to both inputs, and swapping them flips its sign: (1, 0, 0)
		// cross (0, 1, 0) is (0, 0, 1). Parallel vectors give zero.
		Vector3 Cross(const Vector3& aVector) const
		{
			return Vector3(
				y * aVector.z - z * aVector.y,
				z * aVector.x - x * aVector.z,
				x * aVector.y - y * aVector.x);
		}

		Vector3 operator-() const { return Vector3(-x, -y, -z); }

		Vector3& operator+=(const Vector3& aVector)
		{
			x += aVector.x;
			y += aVector.y;
			z += aVector.z;
			return *this;
		}

		Vector3& operator-=(const Vector3& aVector)
		{
			x -= aVector.x;
			y -= aVector.y;
			z -= aVector.z;
			return *this;
		}

		Vector3& operator*=(const T& aScalar)
		{
			x *= aScalar;
			y *= aScalar;
			z *= aScalar;
			return *this;
		}

		Vector3& operator/=(const T& aScalar)
		{
			x /= aScalar;
			y /= aScalar;
			z /= aScalar;
			return *this;
		}

		friend Vector3 operator+(Vector3 aLeft, const Vector3& aRight) { return aLeft += aRight; }
		friend Vector3 operator-(Vector3 aLeft, const Vector3& aRight) { return aLeft -= aRight; }
		friend Vector3 operator*(Vector3 aVector, const T& aScalar) { return aVector *= aScalar; }
		// Lets the scalar stand on the left as well; division has no such form.
		friend Vector3 operator*(const T& aScalar, Vector3 aVector) { return aVector *= aScalar; }
		friend Vector3 operator/(Vector3 aVector, const T& aScalar) { return aVector /= aScalar; }

		// Exact comparison by component: 0 equals -0, and a NaN component makes vectors unequal,
		// even to themselves.
		friend bool operator==(const Vector3& aLeft, const Vector3& aRight) = default;
	};

	using Vector3f = Vector3<float>;
}
