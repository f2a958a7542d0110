/*
 * Times how fast the ASCII and binary FBX readers turn bytes in memory into a document tree. One
 * synthetic scene, a quad mesh and a chain of bones, is built as records and written once in both
 * encodings, so the two benchmarks parse the same content and no disk access is timed. Both hand
 * their reader to a shared loop that stops at the first failed read and reports throughput from
 * the size of the encoded input.
 */
#include "../../../Tests/Platform/Fbx/FbxBinaryWriter.h"
#include "FbxAsciiWriter.h"
#include "Platform/Fbx/FbxAsciiReader.h"
#include "Platform/Fbx/FbxBinaryReader.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
	using Platform::FbxRecord;
	using Platform::FbxValue;

	// Quads along each side: 160 gives 161 * 161 = 25,921 vertices, 25,600 quads and 102,400
	// corners.
	constexpr int ourGridSize = 160;
	constexpr int ourBoneCount = 500;

	FbxRecord MakeRecord(std::string aName, std::vector<FbxValue> someValues, std::vector<FbxRecord> someChildren = {})
	{
		return FbxRecord{ std::move(aName), std::move(someValues), std::move(someChildren) };
	}

	// The type is deduced from the argument, so callers spell out std::string and std::int64_t: a
	// bare literal would arrive as a const char* or an int.
	template<typename T>
	FbxValue Value(T aValue)
	{
		return FbxValue(std::move(aValue));
	}

	FbxRecord MakeVectorProperty(const std::string& aName, double aX, double aY, double aZ)
	{
		// The name also fills the second slot, the property's type, which for the "Lcl" properties
		// made here is the same word.
		return MakeRecord("P", { Value(aName), Value(aName), Value(std::string()), Value(std::string("A")), Value(aX), Value(aY), Value(aZ) });
	}

	// A rippled grid of quads with a normal per corner and indexed UVs, as a modelling tool exports it.
	FbxRecord MakeGrid()
	{
		const int side = ourGridSize + 1;
		std::vector<double> vertices;
		std::vector<double> uvs;
		for (int row = 0; row < side; ++row)
		{
			for (int column = 0; column < side; ++column)
			{
				vertices.insert(vertices.end(), { column * 1.37, std::sin(row * 0.21) * std::cos(column * 0.17) * 12.5, row * -1.37 });
				// The cast keeps the division out of integers, which would give 0 everywhere but
				// on the last row and column.
				uvs.insert(uvs.end(), { column / static_cast<double>(ourGridSize), row / static_cast<double>(ourGridSize) });
			}
		}
		std::vector<std::int64_t> corners;
		std::vector<std::int64_t> uvIndices;
		std::vector<double> normals;
		for (int row = 0; row < ourGridSize; ++row)
		{
			for (int column = 0; column < ourGridSize; ++column)
			{
				const std::int64_t first = row * side + column;
				const std::int64_t quad[4] = { first, first + 1, first + side + 1, first + side };
				for (int corner = 0; corner < 4; ++corner)
				{
					// A polygon's last corner is stored as -index - 1, which marks where it ends.
					// The first quad { 0, 1, 162, 161 } becomes 0, 1, 162, -162.
					corners.push_back(corner < 3 ? quad[corner] : -quad[corner] - 1);
					// UVs were added in step with the vertices, so the same index serves both,
					// here without the end marker.
					uvIndices.push_back(quad[corner]);
					// The tilt stays within 0.3 either way, so the square root below never gets
					// less than 0.91.
					const double tilt = std::sin((row + column + corner) * 0.05) * 0.3;
					normals.insert(normals.end(), { tilt, std::sqrt(1.0 - tilt * tilt), -tilt * 0.5 });
				}
			}
		}
		const auto layer = [](const char* aName, const char* aReference, std::vector<FbxRecord> someArrays)
		{
			std::vector<FbxRecord> children{ MakeRecord("Version", { Value(std::int64_t{ 101 }) }), MakeRecord("Name", { Value(std::string()) }),
				MakeRecord("MappingInformationType", { Value(std::string("ByPolygonVertex")) }),
				MakeRecord("ReferenceInformationType", { Value(std::string(aReference)) }) };
			// Moved rather than copied, since these records hold the long arrays.
			children.insert(children.end(), std::make_move_iterator(someArrays.begin()), std::make_move_iterator(someArrays.end()));
			return MakeRecord(aName, { Value(std::int64_t{ 0 }) }, std::move(children));
		};
		return MakeRecord("Geometry", { Value(std::int64_t{ 1 }), Value(std::string("Geometry::Grid")), Value(std::string("Mesh")) },
			{ MakeRecord("Vertices", { Value(std::move(vertices)) }), MakeRecord("PolygonVertexIndex", { Value(std::move(corners)) }),
				MakeRecord("GeometryVersion", { Value(std::int64_t{ 124 }) }),
				layer("LayerElementNormal", "Direct", { MakeRecord("Normals", { Value(std::move(normals)) }) }),
				layer("LayerElementUV", "IndexToDirect", { MakeRecord("UV", { Value(std::move(uvs)) }), MakeRecord("UVIndex", { Value(std::move(uvIndices)) }) }) });
	}

	// The grid and a skeleton of many bones with their properties and connections: long arrays
	// and many small records.
	Platform::FbxDocument MakeDocument()
	{
		Platform::FbxDocument document;
		document.version = 7400;
		document.root.children.push_back(MakeRecord("FBXHeaderExtension", {},
			{ MakeRecord("FBXHeaderVersion", { Value(std::int64_t{ 1003 }) }), MakeRecord("FBXVersion", { Value(std::int64_t{ 7400 }) }),
				MakeRecord("Creator", { Value(std::string("Benchmark")) }) }));
		FbxRecord objects = MakeRecord("Objects", {}, { MakeGrid() });
		FbxRecord connections = MakeRecord("Connections", {});
		for (int bone = 0; bone < ourBoneCount; ++bone)
		{
			// Ids run from 1000 to 1499, clear of the grid's id 1 and of 0, which the first bone
			// connects to.
			const std::int64_t id = 1000 + bone;
			objects.children.push_back(MakeRecord("Model", { Value(id), Value("Model::Bone" + std::to_string(bone)), Value(std::string("LimbNode")) },
				{ MakeRecord("Version", { Value(std::int64_t{ 232 }) }),
					MakeRecord("Properties70", {},
						{ MakeVectorProperty("Lcl Translation", bone * 0.25, 1.5, -0.75), MakeVectorProperty("Lcl Rotation", 0.0, bone * 0.7, 90.0),
							MakeVectorProperty("Lcl Scaling", 1.0, 1.0, 1.0) }) }));
			// Each bone hangs from the one before it: 1001 connects to 1000, 1002 to 1001.
			connections.children.push_back(MakeRecord("C", { Value(std::string("OO")), Value(id), Value(bone == 0 ? std::int64_t{ 0 } : id - 1) }));
		}
		document.root.children.push_back(std::move(objects));
		document.root.children.push_back(std::move(connections));
		return document;
	}

	struct Files
	{
		std::string ascii;
		std::vector<std::uint8_t> binary;
	};

	const Files& GetFiles()
	{
		// Built on the first call and kept until the program ends, so references into it stay
		// valid. Both benchmarks call this before their loop, which keeps the building and writing
		// out of the measured time.
		static const Files files = []
		{
			const Platform::FbxDocument document = MakeDocument();
			return Files{ FbxAsciiWriter().Write(document), FbxBinaryWriter(7400, true).Write(document) };
		}();
		return files;
	}

	template<typename Read>
	void ReadRepeatedly(benchmark::State& aState, std::size_t aSize, Read aRead)
	{
		for (auto _ : aState)
		{
			// A fresh document each time, so no records carry over; destroying it at the end of
			// the iteration is part of the measured time.
			Platform::FbxDocument document;
			std::string error;
			if (!aRead(document, error))
			{
				aState.SkipWithError(error.c_str());
				return;
			}
			benchmark::DoNotOptimize(document.root.children.data());
		}
		// Counts encoded bytes, so the binary rate is per compressed byte. Compare the two formats
		// by time per iteration, not by this rate.
		aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations() * aSize));
		aState.counters["megabytes"] = static_cast<double>(aSize) / 1.0e6;
	}

	// Goal: at least 50 MB per second.
	void BM_ReadAsciiFbx(benchmark::State& aState)
	{
		const std::string& text = GetFiles().ascii;
		ReadRepeatedly(aState, text.size(), [&text](Platform::FbxDocument& aDocument, std::string& anError)
			{ return Platform::ReadFbxAscii(text, aDocument, anError); });
	}
	BENCHMARK(BM_ReadAsciiFbx)->Unit(benchmark::kMillisecond);

	// The same records as the ASCII benchmark, with compressed arrays as exporters write them.
	void BM_ReadBinaryFbx(benchmark::State& aState)
	{
		const std::vector<std::uint8_t>& bytes = GetFiles().binary;
		ReadRepeatedly(aState, bytes.size(), [&bytes](Platform::FbxDocument& aDocument, std::string& anError)
			{ return Platform::ReadFbxBinary(bytes, aDocument, anError); });
	}
	BENCHMARK(BM_ReadBinaryFbx)->Unit(benchmark::kMillisecond);
}
