#include "Platform/Fbx/FbxPolygonTriangulation.h"

#include "Platform/Fbx/FbxLimits.h"

#include <cmath>
#include <utility>

namespace Platform
{
	namespace
	{
		struct Point
		{
			double x;
			double y;
		};

		// Twice the signed area of the triangle; positive when it turns counter-clockwise.
		double Cross(const Point& anOrigin, const Point& aFirst, const Point& aSecond)
		{
			return (aFirst.x - anOrigin.x) * (aSecond.y - anOrigin.y) - (aFirst.y - anOrigin.y) * (aSecond.x - anOrigin.x);
		}

		// The corners in the polygon's plane, turning counter-clockwise; empty when the polygon has no area.
		std::vector<Point> Flatten(std::span<const FbxVector4> aCorners)
		{
			// Newell's normal: its length is twice the area, whatever the polygon's shape.
			std::array<double, 3> normal{};
			for (std::size_t i = 0; i < aCorners.size(); ++i)
			{
				const FbxVector4& current = aCorners[i];
				const FbxVector4& next = aCorners[(i + 1) % aCorners.size()];
				for (int axis = 0; axis < 3; ++axis)
				{
					const int first = (axis + 1) % 3;
					const int second = (axis + 2) % 3;
					normal[static_cast<std::size_t>(axis)] += (current[first] - next[first]) * (current[second] + next[second]);
				}
			}
			int dominant = 0;
			for (int axis = 1; axis < 3; ++axis)
			{
				dominant = std::abs(normal[static_cast<std::size_t>(axis)]) > std::abs(normal[static_cast<std::size_t>(dominant)]) ? axis : dominant;
			}
			const double length = normal[static_cast<std::size_t>(dominant)];
			if (length == 0.0 || !std::isfinite(length))
			{
				return {};
			}
			// Dropping the dominant axis keeps the turn as seen from the normal's side when the other
			// two stay in cyclic order.
			int u = (dominant + 1) % 3;
			int v = (dominant + 2) % 3;
			if (length < 0.0)
			{
				std::swap(u, v);
			}
			std::vector<Point> points;
			points.reserve(aCorners.size());
			for (const FbxVector4& corner : aCorners)
			{
				points.push_back({ corner[u], corner[v] });
			}
			return points;
		}

		bool IsConvex(const std::vector<Point>& aPoints)
		{
			const std::size_t count = aPoints.size();
			for (std::size_t i = 0; i < count; ++i)
			{
				if (Cross(aPoints[(i + count - 1) % count], aPoints[i], aPoints[(i + 1) % count]) < 0.0)
				{
					return false;
				}
			}
			return true;
		}

		void AppendFan(int aCount, std::vector<std::array<int, 3>>& aTriangles)
		{
			for (int corner = 1; corner + 1 < aCount; ++corner)
			{
				aTriangles.push_back({ 0, corner, corner + 1 });
			}
		}

		// Cuts off ears (corners whose triangle with their two neighbours lies inside the polygon)
		// until a triangle is left. Only corners that do not turn left can lie in an ear's triangle,
		// so only those are tested.
		class EarClipper
		{
		public:
			explicit EarClipper(std::vector<Point> aPoints)
				: myPoints(std::move(aPoints)), myNext(myPoints.size()), myPrevious(myPoints.size()), myConvex(myPoints.size()),
				  myEar(myPoints.size())
			{
				const int count = static_cast<int>(myPoints.size());
				for (int i = 0; i < count; ++i)
				{
					myNext[Index(i)] = (i + 1) % count;
					myPrevious[Index(i)] = (i + count - 1) % count;
				}
				for (int i = 0; i < count; ++i)
				{
					myConvex[Index(i)] = TurnsLeft(i);
				}
				for (int i = 0; i < count; ++i)
				{
					myEar[Index(i)] = IsEar(i);
				}
			}

			void Clip(std::vector<std::array<int, 3>>& aTriangles)
			{
				int remaining = static_cast<int>(myPoints.size());
				int corner = 0;
				int passed = 0;
				while (remaining > 3)
				{
					// A whole turn without an ear happens only to polygons that cross themselves: cutting
					// any corner still ends the loop.
					if (!myEar[Index(corner)] && passed < remaining)
					{
						corner = myNext[Index(corner)];
						++passed;
						continue;
					}
					const int previous = myPrevious[Index(corner)];
					const int next = myNext[Index(corner)];
					aTriangles.push_back({ previous, corner, next });
					myNext[Index(previous)] = next;
					myPrevious[Index(next)] = previous;
					--remaining;
					Update(previous);
					Update(next);
					corner = next;
					passed = 0;
				}
				aTriangles.push_back({ myPrevious[Index(corner)], corner, myNext[Index(corner)] });
			}

		private:
			static std::size_t Index(int aCorner) { return static_cast<std::size_t>(aCorner); }
			const Point& At(int aCorner) const { return myPoints[Index(aCorner)]; }

			bool TurnsLeft(int aCorner) const
			{
				return Cross(At(myPrevious[Index(aCorner)]), At(aCorner), At(myNext[Index(aCorner)])) > 0.0;
			}

			bool IsEar(int aCorner) const
			{
				if (!myConvex[Index(aCorner)])
				{
					return false;
				}
				const int previous = myPrevious[Index(aCorner)];
				const int next = myNext[Index(aCorner)];
				const Point& a = At(previous);
				const Point& b = At(aCorner);
				const Point& c = At(next);
				for (int other = myNext[Index(next)]; other != previous; other = myNext[Index(other)])
				{
					const Point& p = At(other);
					if (!myConvex[Index(other)] && Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0)
					{
						return false;
					}
				}
				return true;
			}

			void Update(int aCorner)
			{
				myConvex[Index(aCorner)] = TurnsLeft(aCorner);
				myEar[Index(aCorner)] = IsEar(aCorner);
			}

			std::vector<Point> myPoints;
			std::vector<int> myNext;
			std::vector<int> myPrevious;
			std::vector<bool> myConvex;
			std::vector<bool> myEar;
		};
	}

	void TriangulatePolygon(std::span<const FbxVector4> aCorners, std::vector<std::array<int, 3>>& aTriangles)
	{
		const int count = static_cast<int>(aCorners.size());
		if (count > 3 && count <= MaximumEarClippedCorners)
		{
			std::vector<Point> points = Flatten(aCorners);
			if (!points.empty() && !IsConvex(points))
			{
				EarClipper(std::move(points)).Clip(aTriangles);
				return;
			}
		}
		AppendFan(count, aTriangles);
	}
}
