/*
 * Builds a tangent and a binormal for each polygon corner from positions, UVs and normals. A first
 * pass splits polygons into triangles and adds each triangle's UV directions to sums shared by
 * corners with the same control point and UV index. A second pass visits the corners in order,
 * makes the summed tangent perpendicular to the normal and derives the binormal from the two. The
 * passes cannot be merged, since a sum is complete only after the last triangle that touches it.
 */
#include "Platform/Fbx/FbxTangentGenerator.h"

#include <cmath>
#include <unordered_map>

namespace Platform
{
	namespace
	{
		struct Vector
		{
			double x = 0.0;
			double y = 0.0;
			double z = 0.0;

			Vector operator+(const Vector& aVector) const { return { x + aVector.x, y + aVector.y, z + aVector.z }; }
			Vector operator-(const Vector& aVector) const { return { x - aVector.x, y - aVector.y, z - aVector.z }; }
			Vector operator*(double aScale) const { return { x * aScale, y * aScale, z * aScale }; }
			double Dot(const Vector& aVector) const { return x * aVector.x + y * aVector.y + z * aVector.z; }
			Vector Cross(const Vector& aVector) const
			{
				return { y * aVector.z - z * aVector.y, z * aVector.x - x * aVector.z, x * aVector.y - y * aVector.x };
			}
			Vector Normalized() const
			{
				const double length = std::sqrt(Dot(*this));
				// Lengths up to 1e-12 give a zero vector instead of a huge scale;
				// GenerateTangentFrames relies on that zero to detect a missing tangent.
				return length > 1e-12 ? *this * (1.0 / length) : Vector{};
			}
		};

		Vector ToVector(const FbxVector4& aVector)
		{
			return { aVector[0], aVector[1], aVector[2] };
		}

		struct Accumulated
		{
			Vector tangent;
			Vector bitangent;
		};

		// Any unit vector at right angles to aNormal, for corners whose UVs give no direction.
		Vector AnyPerpendicular(const Vector& aNormal)
		{
			// The axis must not be nearly parallel to the normal: for (1, 0, 0) the X axis would
			// leave nothing after the projection is removed, so Y is used.
			const Vector axis = std::abs(aNormal.x) < 0.9 ? Vector{ 1.0, 0.0, 0.0 } : Vector{ 0.0, 1.0, 0.0 };
			return (axis - aNormal * aNormal.Dot(axis)).Normalized();
		}

		class TangentAccumulator
		{
		public:
			TangentAccumulator(const FbxMesh& aMesh, const FbxGeometryElementUV& aUVs) : myMesh(aMesh), myUVs(aUVs) {}

			std::size_t GetKey(int aPolygon, int aCorner)
			{
				const int pv = myMesh.GetPolygonVertexIndex(aPolygon) + aCorner;
				const int uv = myUVs.GetDirectIndex(myMesh.GetPolygonVertex(aPolygon, aCorner), pv, aPolygon);
				// Control point in the upper 32 bits, UV index plus one in the lower, so an index
				// of -1 becomes 0 and stays apart from UV 0. Control point 3 with UV 4 gives (3 <<
				// 32) | 5.
				const std::uint64_t id = (static_cast<std::uint64_t>(myMesh.GetPolygonVertex(aPolygon, aCorner)) << 32) |
					static_cast<std::uint32_t>(uv + 1);
				// The current size is the slot that emplace_back fills next, so keys and sums must
				// grow together.
				const auto [entry, added] = myKeys.try_emplace(id, mySums.size());
				if (added)
				{
					mySums.emplace_back();
				}
				return entry->second;
			}

			void AddTriangle(int aPolygon, const int (&aCorners)[3])
			{
				Vector positions[3];
				double u[3];
				double v[3];
				for (int i = 0; i < 3; ++i)
				{
					const int pv = myMesh.GetPolygonVertexIndex(aPolygon) + aCorners[i];
					const int cp = myMesh.GetPolygonVertex(aPolygon, aCorners[i]);
					positions[i] = ToVector(myMesh.GetControlPointAt(cp));
					const int uv = myUVs.GetDirectIndex(cp, pv, aPolygon);
					const FbxVector2 coordinates = uv >= 0 ? myUVs.GetDirectArray().GetAt(uv) : FbxVector2{};
					u[i] = coordinates[0];
					v[i] = coordinates[1];
				}
				const Vector edge1 = positions[1] - positions[0];
				const Vector edge2 = positions[2] - positions[0];
				const double du1 = u[1] - u[0];
				const double dv1 = v[1] - v[0];
				const double du2 = u[2] - u[0];
				const double dv2 = v[2] - v[0];
				const double determinant = du1 * dv2 - du2 * dv1;
				// The UVs span almost no area and give no direction; the corners can still receive
				// sums from other triangles.
				if (std::abs(determinant) < 1e-20)
				{
					return;
				}
				const double inverse = 1.0 / determinant;
				// Solves edge = du * tangent + dv * bitangent for both edges. UVs (0,0), (1,0),
				// (0,1) give determinant 1, tangent = edge1 and bitangent = edge2. The results are
				// not normalized, so triangles stretched further per UV unit weigh more in the
				// sum.
				const Vector tangent = (edge1 * dv2 - edge2 * dv1) * inverse;
				const Vector bitangent = (edge2 * du1 - edge1 * du2) * inverse;
				for (const int corner : aCorners)
				{
					// Fetched anew for each corner, as GetKey may grow mySums and invalidate
					// earlier references.
					Accumulated& sum = mySums[GetKey(aPolygon, corner)];
					sum.tangent = sum.tangent + tangent;
					sum.bitangent = sum.bitangent + bitangent;
				}
			}

			const Accumulated& Get(std::size_t aKey) const { return mySums[aKey]; }

		private:
			const FbxMesh& myMesh;
			const FbxGeometryElementUV& myUVs;
			std::unordered_map<std::uint64_t, std::size_t> myKeys;
			std::vector<Accumulated> mySums;
		};
	}

	FbxTangentFrames GenerateTangentFrames(const FbxMesh& aMesh, const FbxGeometryElementUV& aUVs,
		const FbxGeometryElementNormal& aNormals, bool anIgnoreFlip)
	{
		TangentAccumulator accumulator(aMesh, aUVs);
		for (int polygon = 0; polygon < aMesh.GetPolygonCount(); ++polygon)
		{
			// Four corners give the triangles (0, 1, 2) and (0, 2, 3); polygons with fewer than
			// three corners give none.
			for (int corner = 1; corner + 1 < aMesh.GetPolygonSize(polygon); ++corner)
			{
				accumulator.AddTriangle(polygon, { 0, corner, corner + 1 });
			}
		}

		FbxTangentFrames frames{ std::make_unique<FbxGeometryElementTangent>(), std::make_unique<FbxGeometryElementBinormal>() };
		for (auto* element : { static_cast<FbxLayerElement*>(frames.tangents.get()), static_cast<FbxLayerElement*>(frames.binormals.get()) })
		{
			element->SetMappingMode(FbxLayerElement::eByPolygonVertex);
			element->SetReferenceMode(FbxLayerElement::eDirect);
		}
		std::vector<FbxVector4>& tangents = frames.tangents->GetDirectArray().GetValues();
		std::vector<FbxVector4>& binormals = frames.binormals->GetDirectArray().GetValues();
		tangents.reserve(static_cast<std::size_t>(aMesh.GetPolygonVertexCount()));
		binormals.reserve(static_cast<std::size_t>(aMesh.GetPolygonVertexCount()));
		for (int polygon = 0; polygon < aMesh.GetPolygonCount(); ++polygon)
		{
			for (int corner = 0; corner < aMesh.GetPolygonSize(polygon); ++corner)
			{
				const int pv = aMesh.GetPolygonVertexIndex(polygon) + corner;
				const int normalIndex = aNormals.GetDirectIndex(aMesh.GetPolygonVertex(polygon, corner), pv, polygon);
				const Vector normal = normalIndex >= 0 ? ToVector(aNormals.GetDirectArray().GetAt(normalIndex)).Normalized() : Vector{ 0.0, 0.0, 1.0 };
				const Accumulated& sum = accumulator.Get(accumulator.GetKey(polygon, corner));
				// Removes the part of the sum that lies along the normal.
				Vector tangent = (sum.tangent - normal * normal.Dot(sum.tangent)).Normalized();
				// Reached when no triangle gave a direction or the sums cancelled out or ran along
				// the normal.
				if (tangent.Dot(tangent) == 0.0)
				{
					tangent = AnyPerpendicular(normal);
				}
				Vector binormal = normal.Cross(tangent);
				// Mirrored UVs: with normal +Z and tangent +X the cross product is +Y, and a
				// summed bitangent towards -Y turns it to -Y.
				if (!anIgnoreFlip && binormal.Dot(sum.bitangent) < 0.0)
				{
					binormal = binormal * -1.0;
				}
				tangents.emplace_back(tangent.x, tangent.y, tangent.z, 0.0);
				binormals.emplace_back(binormal.x, binormal.y, binormal.z, 0.0);
			}
		}
		return frames;
	}
}
