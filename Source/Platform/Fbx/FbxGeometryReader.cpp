/*
 * Turns a geometry record into a mesh: points first, then polygons, then layer elements. The order
 * matters, because polygon corners are checked against the point count, and layer elements against
 * the point, corner and polygon counts. ReadElements is one template for the different kinds of
 * layer element, given the record names, the number of doubles per value and a function that makes
 * a value from them. Problems found here are thrown through Fail, which can leave the mesh partly
 * filled.
 */
#include "Platform/Fbx/FbxGeometryReader.h"

#include "Platform/Fbx/FbxSceneError.h"

#include <limits>

namespace Platform
{
	namespace
	{
		// Puts the geometry's quoted name before the problem, so that the message tells which mesh
		// of the file it is about.
		[[noreturn]] void Fail(const FbxMesh& aMesh, const std::string& aProblem)
		{
			throw FbxSceneError("geometry " + QuoteFbxName(aMesh.GetName()) + ": " + aProblem);
		}

		// Narrows a 64-bit file value to int. A plain cast would silently turn 4294967296 into 0,
		// a valid-looking index.
		int CheckedIndex(std::int64_t aValue, const FbxMesh& aMesh)
		{
			if (aValue < std::numeric_limits<int>::min() || aValue > std::numeric_limits<int>::max())
			{
				Fail(aMesh, "an index does not fit in 32 bits");
			}
			return static_cast<int>(aValue);
		}

		void ReadControlPoints(const FbxRecord& aGeometry, FbxMesh& aMesh)
		{
			const std::vector<double> values = aGeometry.GetChildValue("Vertices").AsNumbers();
			// An empty array passes and gives a mesh without points; 7 numbers fail, since one is
			// left over.
			if (values.size() % 3 != 0)
			{
				Fail(aMesh, "the vertex array does not hold whole points");
			}
			std::vector<FbxVector4>& points = aMesh.GetControlPointValues();
			points.reserve(values.size() / 3);
			for (std::size_t i = 0; i < values.size(); i += 3)
			{
				points.emplace_back(values[i], values[i + 1], values[i + 2], 1.0);
			}
		}

		void ReadPolygons(const FbxRecord& aGeometry, FbxMesh& aMesh)
		{
			const std::vector<std::int64_t>& values = aGeometry.GetChildValue("PolygonVertexIndex").AsIntegers();
			std::vector<int> polygonVertices;
			// Holds the first corner of each polygon plus a closing end, so one entry more than
			// there are polygons. The values 0, 1, -3, 2, 1, -4 give corners 0, 1, 2, 2, 1, 3 and
			// starts 0, 3, 6.
			std::vector<int> starts{ 0 };
			polygonVertices.reserve(values.size());
			for (const std::int64_t value : values)
			{
				// A negative entry ends its polygon and stores the index as its complement.
				const std::int64_t index = value < 0 ? -(value + 1) : value;
				// Compared before narrowing, so a huge index cannot wrap into range. Adding 1
				// before negating also keeps the lowest 64-bit value from overflowing.
				if (index >= aMesh.GetControlPointsCount())
				{
					Fail(aMesh, "polygon vertex " + std::to_string(index) + " is past the " + std::to_string(aMesh.GetControlPointsCount()) +
						" control points");
				}
				polygonVertices.push_back(CheckedIndex(index, aMesh));
				if (value < 0)
				{
					starts.push_back(static_cast<int>(polygonVertices.size()));
				}
			}
			// Closes a last polygon that has no end marker: 0, 1, 2 gives starts 0, 3. An empty
			// array adds nothing here and leaves the mesh without polygons.
			if (starts.back() != static_cast<int>(polygonVertices.size()))
			{
				starts.push_back(static_cast<int>(polygonVertices.size()));
			}
			aMesh.SetPolygons(std::move(polygonVertices), std::move(starts));
		}

		// Unknown or empty text gives eNone rather than an error. Check accepts that mode and
		// GetDirectIndex answers it with -1, so such an element loads but yields no values.
		FbxLayerElement::EMappingMode ParseMapping(const std::string& aText)
		{
			if (aText == "ByControlPoint" || aText == "ByVertex" || aText == "ByVertice")
			{
				return FbxLayerElement::eByControlPoint;
			}
			if (aText == "ByPolygonVertex")
			{
				return FbxLayerElement::eByPolygonVertex;
			}
			if (aText == "ByPolygon")
			{
				return FbxLayerElement::eByPolygon;
			}
			if (aText == "ByEdge")
			{
				return FbxLayerElement::eByEdge;
			}
			return aText == "AllSame" ? FbxLayerElement::eAllSame : FbxLayerElement::eNone;
		}

		void ReadModes(const FbxRecord& aRecord, FbxLayerElement& anElement, const FbxMesh& aMesh)
		{
			const FbxRecord* mapping = aRecord.FindChild("MappingInformationType");
			const FbxRecord* reference = aRecord.FindChild("ReferenceInformationType");
			anElement.SetMappingMode(ParseMapping(mapping != nullptr ? mapping->GetValue(0).AsString() : ""));
			// A missing reference mode counts as direct, but an unknown one fails below, since it
			// would not be clear which array an entry reads.
			const std::string referenceText = reference != nullptr ? reference->GetValue(0).AsString() : "Direct";
			if (referenceText == "Direct")
			{
				anElement.SetReferenceMode(FbxLayerElement::eDirect);
			}
			else if (referenceText == "IndexToDirect")
			{
				anElement.SetReferenceMode(FbxLayerElement::eIndexToDirect);
			}
			else if (referenceText == "Index")
			{
				anElement.SetReferenceMode(FbxLayerElement::eIndex);
			}
			else
			{
				Fail(aMesh, "unknown reference mode " + QuoteFbxName(referenceText));
			}
			const FbxRecord* name = aRecord.FindChild("Name");
			anElement.SetName(name != nullptr ? name->GetValue(0).AsString() : "");
		}

		void ReadIndices(const FbxValue& aValue, FbxLayerElement& anElement, const FbxMesh& aMesh)
		{
			std::vector<int>& indices = anElement.GetIndexArray().GetValues();
			indices.reserve(aValue.GetArraySize());
			for (const std::int64_t index : aValue.AsIntegers())
			{
				// Only the 32-bit range is tested here. An index of -1 is kept as the mark for no
				// value, and Check later compares the reachable indices with the value count.
				indices.push_back(CheckedIndex(index, aMesh));
			}
		}

		// Width is the number of doubles per value, or 0 for a kind that has only indices. Records
		// with another name are skipped; matching ones are appended in file order.
		template<typename T, int Width, typename Make>
		void ReadElements(const FbxRecord& aGeometry, const char* aRecordName, const char* aValuesName, const char* anIndexName,
			FbxMesh& aMesh, std::vector<std::unique_ptr<T>>& anElements, Make aMake)
		{
			for (const FbxRecord& record : aGeometry.children)
			{
				if (record.name != aRecordName)
				{
					continue;
				}
				auto element = std::make_unique<T>();
				ReadModes(record, *element, aMesh);
				// The test has to be constexpr: with Width 0 the other branch would divide by
				// zero, and this way it is not instantiated.
				if constexpr (Width == 0)
				{
					// Material slots are always listed in the index array.
					element->SetReferenceMode(FbxLayerElement::eIndexToDirect);
				}
				else
				{
					const std::vector<double> values = record.GetChildValue(aValuesName).AsNumbers();
					if (values.size() % Width != 0)
					{
						Fail(aMesh, std::string(aRecordName) + " does not hold whole values");
					}
					auto& direct = element->GetDirectArray().GetValues();
					direct.reserve(values.size() / Width);
					for (std::size_t i = 0; i < values.size(); i += Width)
					{
						// The maker reads Width doubles from this address, which the whole-values
						// check keeps inside the array: 6 numbers at width 3 give values starting
						// at 0 and 3.
						direct.push_back(aMake(&values[i]));
					}
				}
				ReadIndices(record.GetChildValue(anIndexName), *element, aMesh);
				const std::string problem =
					element->Check(aMesh.GetControlPointsCount(), aMesh.GetPolygonVertexCount(), aMesh.GetPolygonCount());
				if (!problem.empty())
				{
					// The number is the element's place among those of its kind, counted from 0.
					Fail(aMesh, std::string(aRecordName) + " " + std::to_string(anElements.size()) + ": " + problem);
				}
				// Added only after the check, so that later lookups and remaps find the entries
				// their mapping needs.
				anElements.push_back(std::move(element));
			}
		}
	}

	void ReadFbxGeometry(const FbxRecord& aGeometry, FbxMesh& aMesh)
	{
		ReadControlPoints(aGeometry, aMesh);
		ReadPolygons(aGeometry, aMesh);
		// Directions get a fourth component of 0, where points get 1, so that a translation does
		// not move them.
		const auto vector = [](const double* aValues) { return FbxVector4(aValues[0], aValues[1], aValues[2], 0.0); };
		ReadElements<FbxGeometryElementNormal, 3>(aGeometry, "LayerElementNormal", "Normals", "NormalsIndex", aMesh, aMesh.GetNormalElements(), vector);
		ReadElements<FbxGeometryElementTangent, 3>(aGeometry, "LayerElementTangent", "Tangents", "TangentsIndex", aMesh, aMesh.GetTangentElements(), vector);
		ReadElements<FbxGeometryElementBinormal, 3>(aGeometry, "LayerElementBinormal", "Binormals", "BinormalsIndex", aMesh,
			aMesh.GetBinormalElements(), vector);
		ReadElements<FbxGeometryElementUV, 2>(aGeometry, "LayerElementUV", "UV", "UVIndex", aMesh, aMesh.GetUVElements(),
			[](const double* aValues) { return FbxVector2{ { aValues[0], aValues[1] } }; });
		ReadElements<FbxGeometryElementVertexColor, 4>(aGeometry, "LayerElementColor", "Colors", "ColorIndex", aMesh, aMesh.GetColorElements(),
			[](const double* aValues) { return FbxColor{ aValues[0], aValues[1], aValues[2], aValues[3] }; });
		// With width 0 neither the empty values name nor the maker is used; they only fill the
		// template's parameters.
		ReadElements<FbxGeometryElementMaterial, 0>(aGeometry, "LayerElementMaterial", "", "Materials", aMesh, aMesh.GetMaterialElements(),
			[](const double*) { return 0; });
	}
}
