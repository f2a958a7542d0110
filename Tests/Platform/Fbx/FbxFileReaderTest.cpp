/*
 * Tests the binary and ASCII readers, mostly by round trips and by damage. Trees are written with
 * FbxBinaryWriter and read back, which must give an equal tree for each header width and array
 * encoding. Broken input must be refused with a message that names the reason, so the helpers
 * return the error text for the tests to search. The last tests go through the importer and cover
 * old versions and overstated array lengths.
 */
#include "FbxBinaryWriter.h"
#include "FbxTestSupport.h"

#include "Platform/Fbx/FbxAsciiReader.h"
#include "Platform/Fbx/FbxBinaryReader.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace
{
	using namespace FbxTestSupport;
	using Bytes = std::vector<std::uint8_t>;

	Bytes ReadBytes(const std::string& aPath)
	{
		// Read unformatted, so whitespace, line endings and zero bytes are kept. A file that
		// cannot be opened gives no bytes, which the readers then refuse.
		std::ifstream file(aPath, std::ios::binary);
		return Bytes(std::istreambuf_iterator<char>(file), {});
	}

	Platform::FbxDocument ReadBinary(const Bytes& aBytes)
	{
		Platform::FbxDocument document;
		std::string error;
		// Reports a failure without stopping, so the caller still gets a document, perhaps an
		// incomplete one.
		EXPECT_TRUE(Platform::ReadFbxBinary(aBytes, document, error)) << error;
		return document;
	}

	std::string BinaryError(const Bytes& aBytes)
	{
		Platform::FbxDocument document;
		std::string error;
		// Wrongly accepted input is reported here; the reason check in the caller then usually
		// fails as well.
		EXPECT_FALSE(Platform::ReadFbxBinary(aBytes, document, error));
		return error;
	}

	std::string AsciiError(const std::string& aText)
	{
		Platform::FbxDocument document;
		std::string error;
		EXPECT_FALSE(Platform::ReadFbxAscii(aText, document, error)) << aText;
		return error;
	}

	// Blender writes 32-bit record headers; the same records with 64-bit headers, raw or
	// compressed arrays, read back identically.
	TEST(FbxBinaryReader, HeaderWidthsAndArrayEncodingsReadAlike)
	{
		const Platform::FbxDocument original = ReadBinary(ReadBytes(DataPath("skinned_animated.fbx")));
		EXPECT_EQ(original.version, 7400u);
		struct Case
		{
			std::uint32_t version;
			bool compress;
		};
		for (const Case& test : { Case{ 7400, false }, Case{ 7400, true }, Case{ 7500, false }, Case{ 7500, true } })
		{
			const Platform::FbxDocument copy = ReadBinary(FbxBinaryWriter(test.version, test.compress).Write(original));
			EXPECT_EQ(copy.version, test.version);
			// Only the trees are compared, since the version differs by design in the 7500 cases.
			EXPECT_TRUE(copy.root == original.root) << test.version << " compressed " << test.compress;
		}
	}

	TEST(FbxAsciiReader, GivesTheSameTreeAsItsBinaryForm)
	{
		// This sample is a text file; it is read as bytes to keep its line endings as they are.
		const Bytes bytes = ReadBytes(std::string(TARNWICK_TEST_DATA) + "/External/VeskFBXImporter/Data/skeleton.fbx");
		const std::string text(bytes.begin(), bytes.end());
		Platform::FbxDocument ascii;
		std::string error;
		ASSERT_TRUE(Platform::ReadFbxAscii(text, ascii, error)) << error;
		EXPECT_EQ(ascii.version, 7400u);
		const Platform::FbxRecord* objects = ascii.root.FindChild("Objects");
		ASSERT_NE(objects, nullptr);
		// Relies on the order of the objects in the sample: the twelfth is the skin cluster for
		// the hip.
		const Platform::FbxRecord& cluster = objects->children.at(11);
		EXPECT_EQ(cluster.name, "Deformer");
		EXPECT_EQ(cluster.GetValue(1).AsString(), "SubDeformer::Hip");
		EXPECT_EQ(cluster.FindChild("Weights")->GetValue(0).AsNumbers(), (std::vector<double>{ 0.3, 1.0 }));
		// Sends the tree from the text through the binary writer and reader. Equal trees mean that
		// both readers store names, values and nesting alike.
		EXPECT_TRUE(ReadBinary(FbxBinaryWriter(7500, true).Write(ascii)).root == ascii.root);
	}

	TEST(FbxBinaryReader, EveryTruncationFailsWithAReason)
	{
		Platform::FbxDocument document;
		Platform::FbxRecord& objects = document.root.children.emplace_back();
		objects.name = "Objects";
		Platform::FbxRecord& geometry = objects.children.emplace_back();
		geometry.name = "Geometry";
		// The length is given because the name has a zero byte in it: 8 + 2 + 4 = 14 characters.
		// Without it the string would end after "Geometry".
		geometry.values = { Platform::FbxValue(std::int64_t{ 7 }), Platform::FbxValue(std::string("Geometry\0\1Mesh", 14)) };
		geometry.children.push_back({ "Vertices", { Platform::FbxValue(std::vector<double>{ 0, 0, 0, 1, 0, 0, 0, 1, 0 }) }, {} });
		for (const std::uint32_t version : { 7400u, 7500u })
		{
			const Bytes bytes = FbxBinaryWriter(version, true).Write(document);
			// Each length short of the whole file is tried, so even a file that lacks just the
			// last byte of its closing empty record must fail.
			for (std::size_t size = 0; size < bytes.size(); ++size)
			{
				Platform::FbxDocument result;
				std::string error;
				const bool read = Platform::ReadFbxBinary(std::span(bytes.data(), size), result, error);
				EXPECT_FALSE(read) << "read a file cut at " << size;
				// Past the 27-byte header, the reader says where it stopped.
				if (size >= 27)
				{
					EXPECT_THAT(error, testing::MatchesRegex(".+ \\(at byte [0-9]+\\)")) << size;
				}
				else
				{
					EXPECT_FALSE(error.empty()) << size;
				}
			}
		}
	}

	// Fixture with a small intact file, 64-bit headers and one compressed array, plus the means to
	// overwrite bytes in it. The file is public to the damage functions through Poke and
	// ArrayOffset.
	class FbxBinaryDamage : public testing::Test
	{
	public:
		template<typename T>
		void Poke(std::size_t anOffset, T aValue)
		{
			// Replaces bytes in place, so the file keeps its length and all other offsets stay
			// right.
			std::memcpy(myBytes.data() + anOffset, &aValue, sizeof(T));
		}

		// Position of the array's type letter, known once SetUp has written the file. Here it is
		// byte 88: 27, then 25 + 5 for the outer header and name, then 25 + 6 for the inner ones.
		std::size_t ArrayOffset() const { return myWriter.GetArrayOffsets().at(0); }

	protected:
		void SetUp() override
		{
			Platform::FbxRecord& record = myDocument.root.children.emplace_back();
			record.name = "Outer";
			record.children.push_back({ "Values", { Platform::FbxValue(std::vector<std::int64_t>{ 1, 2, 3, 4 }) }, {} });
			myBytes = myWriter.Write(myDocument);
		}

		Platform::FbxDocument myDocument;
		FbxBinaryWriter myWriter{ 7500, true };
		Bytes myBytes;
	};

	TEST_F(FbxBinaryDamage, DamagedFilesAreRefusedWithTheirReason)
	{
		// The first record's header starts at 27: end offset, value count, value bytes (8 each).
		struct Case
		{
			const char* what;
			std::function<void(FbxBinaryDamage&)> damage;
			const char* reason;
		};
		// Bytes 27, 35 and 43 are the outer record's end offset, value count and value size; it
		// has no values of its own. In the array, +1 is the count, +5 the encoding and +13 the
		// first compressed bytes. The two array lengths hit different checks: 0x7fffffff exceeds
		// the reader's limit, while 0x1000000 stays under it but asks for 128 MiB from a tiny
		// stream. Encoding 0 makes the compressed bytes count as raw, and their number is not the
		// 32 that four integers need.
		const Case cases[] = {
			// Read up to the name's length: 27 + 3 * 8 + 1.
			{ "end offset past the file", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint64_t>(27, 1u << 30); },
				"a record's end offset lies outside its parent (at byte 52)" },
			{ "end offset before the record", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint64_t>(27, 20); }, "outside its parent" },
			{ "end offset inside the header", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint64_t>(27, 30); }, "ends inside its own header" },
			{ "value bytes past the end", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint64_t>(43, 1u << 20); }, "values run past its end" },
			{ "huge value count", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint64_t>(35, ~0ull); }, "more values than it has bytes" },
			{ "huge array length", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint32_t>(aTest.ArrayOffset() + 1, 0x7fffffffu); }, "larger than any model" },
			{ "array longer than its stream", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint32_t>(aTest.ArrayOffset() + 1, 0x1000000u); }, "claims more data" },
			{ "broken zlib stream", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint32_t>(aTest.ArrayOffset() + 13, 0xdeadbeefu); }, "compressed array is corrupt" },
			{ "unknown encoding", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint32_t>(aTest.ArrayOffset() + 5, 7u); }, "unknown encoding" },
			{ "raw array shorter than its count", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint32_t>(aTest.ArrayOffset() + 5, 0u); }, "does not match" },
			{ "unknown value type", [](FbxBinaryDamage& aTest) { aTest.Poke<char>(aTest.ArrayOffset(), 'Q'); }, "unknown value type" },
			{ "old version", [](FbxBinaryDamage& aTest) { aTest.Poke<std::uint32_t>(23, 6100u); }, "not supported" },
		};
		const Bytes intact = myBytes;
		for (const Case& test : cases)
		{
			// Each case starts from the intact file; otherwise earlier damage would hide the
			// reason under test.
			myBytes = intact;
			test.damage(*this);
			const std::string error = BinaryError(myBytes);
			// Looks for part of the message, so only the first case also fixes the byte position.
			EXPECT_NE(error.find(test.reason), std::string::npos) << test.what << ": " << error;
		}
	}

	// Byte arrays, as the header's thumbnail, widen like every integer array.
	TEST_F(FbxBinaryDamage, ByteArraysRead)
	{
		FbxBinaryWriter rawWriter(7500, false);
		// In little-endian order this integer is the bytes 1 to 8. Written raw, they can be read
		// as eight one-byte elements.
		myDocument.root.children.at(0).children.at(0).values.at(0) = Platform::FbxValue(std::vector<std::int64_t>{ 0x0807060504030201 });
		myBytes = rawWriter.Write(myDocument);
		const std::size_t array = rawWriter.GetArrayOffsets().at(0);
		for (const char type : { 'b', 'c' })
		{
			Poke<char>(array, type);
			// The count goes from 1 to 8 as the element shrinks from 8 bytes to 1, so the stored
			// size of 8 bytes still matches.
			Poke<std::uint32_t>(array + 1, 8u);
			const Platform::FbxDocument read = ReadBinary(myBytes);
			EXPECT_EQ(read.root.children.at(0).children.at(0).GetValue(0).AsIntegers(), (std::vector<std::int64_t>{ 1, 2, 3, 4, 5, 6, 7, 8 })) << type;
		}
	}

	TEST(FbxBinaryReader, DeepNestingIsRefused)
	{
		Platform::FbxDocument document;
		// Steps down into each new child. Every list gets just one element, so no list grows again
		// and moves a record that is still in use.
		Platform::FbxRecord* record = &document.root;
		for (int depth = 0; depth < 100; ++depth)
		{
			record = &record->children.emplace_back();
			record->name.push_back('N');
		}
		// The file is well formed, so its depth is the only ground for refusing it.
		EXPECT_NE(BinaryError(FbxBinaryWriter(7400, false).Write(document)).find("nested too deeply"), std::string::npos);
	}

	TEST(FbxAsciiReader, MalformedTextIsRefusedWithItsLine)
	{
		struct Case
		{
			std::string text;
			const char* reason;
		};
		const std::string header = "; FBX 7.4.0 project file\n";
		const Case cases[] = {
			{ header + "A: \"open\n", "string is not closed" },
			{ header + "A: {\n B: 1\n", "ends inside a record" },
			{ header + "}\n", "closes no record" },
			{ header + "A: *3 {\n a: 1,x,3\n}\n", "other than numbers (line 3)" },
			{ header + "A: *3 \n", "has no '{'" },
			{ header + "A: *", "expected a value" },
			{ header + std::string(100, '{'), "expected a record name" },
			{ header + "A: 1\nB:" + std::string(100, ' ') + "{\n", "ends inside a record" },
			{ "; FBX 6.1.0 project file\nA: 1\n", "not supported" },
			// Version 6 writes keys as bare lines, which are no records: the version is checked first.
			{ "FBXHeaderExtension: {\n FBXVersion: 6100\n}\nKey: \n 0,1,L\n", "version 6100 is not supported" },
		};
		for (const Case& test : cases)
		{
			const std::string error = AsciiError(test.text);
			EXPECT_NE(error.find(test.reason), std::string::npos) << test.text << " gave: " << error;
		}
		// The records are never closed, so the reader must object to the depth before it reaches
		// the end of the text.
		std::string nested = header;
		for (int depth = 0; depth < 100; ++depth)
		{
			nested += "A: {\n";
		}
		EXPECT_NE(AsciiError(nested).find("nested too deeply"), std::string::npos);
	}

	// Embedded content is written as "Content: ," with the data on the next line.
	TEST(FbxAsciiReader, EmptyValuesRead)
	{
		struct Case
		{
			std::string text;
			std::vector<Platform::FbxValue> values;
		};
		// A comma with nothing before it stands for an empty string, at the start of a list or in
		// the middle. A list that ends in a comma goes on in the next line, where the data may be
		// quoted or bare, with either kind of line ending.
		const Case cases[] = {
			{ "Content: ,\n \"aGVsbG8=\"\n", { Platform::FbxValue(std::string()), Platform::FbxValue(std::string("aGVsbG8=")) } },
			{ "Content: , \r\n\t\taGVsbG8=\r\n", { Platform::FbxValue(std::string()), Platform::FbxValue(std::string("aGVsbG8=")) } },
			{ "Pair: 1,,2\n", { Platform::FbxValue(std::int64_t{ 1 }), Platform::FbxValue(std::string()), Platform::FbxValue(std::int64_t{ 2 }) } },
		};
		for (const Case& test : cases)
		{
			Platform::FbxDocument document;
			std::string error;
			// The line is wrapped in a record, so its values are those of the first child's first
			// child.
			ASSERT_TRUE(Platform::ReadFbxAscii("; FBX 7.4.0 project file\nVideo: {\n" + test.text + "}\n", document, error)) << test.text << error;
			EXPECT_EQ(document.root.children.at(0).children.at(0).values, test.values) << test.text;
		}
	}

	// Versions before 7 write another syntax; the importer says so when it opens the file.
	TEST(FbxImporterVersions, OldVersionsAreRefusedWhenTheFileIsOpened)
	{
		TemporaryFolder folder;
		Bytes binary = ReadBytes(DataPath("static_textured.fbx"));
		const std::uint32_t oldVersion = 6100;
		// Overwrites the version that follows the 23-byte signature. The records stay those of a
		// newer file, so it is the version alone that must be refused.
		std::memcpy(binary.data() + 23, &oldVersion, sizeof(oldVersion));
		// Three routes to the same refusal: a sample file, a text whose version is only in its
		// header record, and a binary file. The second holds a bare key line, which would be a
		// syntax error if records were read before the version was checked.
		const std::string paths[] = {
			DataPath("version6.fbx"),
			folder.Write("header_only.fbx", "FBXHeaderExtension:  {\n\tFBXVersion: 6100\n}\nTakes: {\n Take: \"T\" {\n  Key: \n   0,0,L\n }\n}\n").string(),
			folder.Write("binary.fbx", std::string(binary.begin(), binary.end())).string(),
		};
		for (const std::string& path : paths)
		{
			ImportedFile file;
			EXPECT_FALSE(file.Load(path)) << path;
			// Callers can tell this failure by its code, so the code is checked as well as the
			// text.
			EXPECT_EQ(file.GetImporter().GetStatus().GetCode(), FbxStatus::eInvalidFileVersion) << path;
			EXPECT_EQ(file.GetError(), "FBX version 6100 is not supported (only 7.x files can be read)") << path;
		}
	}

	// An array's stated length is only a hint: a huge one costs nothing.
	TEST(FbxAsciiReader, StatedArrayLengthsAreNotTrusted)
	{
		Platform::FbxDocument document;
		std::string error;
		// Reserving room for four billion 8-byte integers would take 32 GB. The array must hold
		// just the two elements that are really there.
		ASSERT_TRUE(Platform::ReadFbxAscii("; FBX 7.4.0 project file\nA: *4000000000 {\n a: 1,2\n}\n", document, error)) << error;
		EXPECT_EQ(document.root.children.at(0).GetValue(0).AsIntegers(), (std::vector<std::int64_t>{ 1, 2 }));
	}
}
