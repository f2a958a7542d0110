#include "Engine/brin/loaders/TextureManager.h"

#include "Engine/brin/loaders/TextureCacheKey.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Engine/brin/settings/AssetPaths.h"

#include "EngineFixture.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <latch>
#include <set>
#include <thread>
#include <vector>

using Vesk::TextureResource;

namespace
{
	std::string Fixture(const std::string& aName)
	{
		return std::string(TARNWICK_TEST_DATA) + "/Engine/brin/drawers/Data/" + aName;
	}

	std::string ReadFile(const std::string& aPath)
	{
		std::ifstream file(aPath, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	}

	// Asks the texture behind the view for its format, so the view must belong to a 2D texture.
	// The ComPtrs release the references that GetResource and As add.
	DXGI_FORMAT FormatOf(ID3D11ShaderResourceView* aView)
	{
		Microsoft::WRL::ComPtr<ID3D11Resource> resource;
		aView->GetResource(resource.GetAddressOf());
		Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
		resource.As(&texture);
		D3D11_TEXTURE2D_DESC description{};
		texture->GetDesc(&description);
		return description.Format;
	}

	// An error record shares the manager's own error view, hence the pointer comparison. Its 512
	// by 512 and 0.3 are fixed values and not the size of the checkerboard, which is 16 by 16.
	void ExpectErrorRecord(const TextureResource& aRecord, ID3D11ShaderResourceView* anErrorView)
	{
		EXPECT_EQ(aRecord.GetShaderResourceView(), anErrorView);
		EXPECT_TRUE(aRecord.myIsError);
		EXPECT_EQ(aRecord.myWidth, 512u);
		EXPECT_EQ(aRecord.myHeight, 512u);
		EXPECT_FLOAT_EQ(aRecord.myNormalizedSize.x, 0.3f);
		EXPECT_FLOAT_EQ(aRecord.myNormalizedSize.y, 0.3f);
	}

	// A DDS header for a 4 by 4 BC1 texture whose sizes say otherwise.
	std::string DdsHeader(uint32_t aWidth, uint32_t aHeight, uint32_t aMipCount)
	{
		// The first 128 bytes are the four-byte magic and the 124-byte header. Taking them from a
		// readable file leaves only the patched fields wrong; the offsets below count from the
		// start of the file.
		std::string header = ReadFile(Fixture("quadrants_bc1.dds")).substr(0, 128);
		const auto write = [&header](std::size_t anOffset, uint32_t aValue)
		{
			for (int byte = 0; byte < 4; ++byte)
			{
				// DDS fields are little-endian, so 4000, which is 0x0FA0, is written as A0 0F 00
				// 00.
				header[anOffset + byte] = static_cast<char>((aValue >> (8 * byte)) & 0xFF);
			}
		};
		write(12, aHeight);
		write(16, aWidth);
		write(28, aMipCount);
		return header;
	}
}

class TextureManagerTest : public EngineTest
{
protected:
	TextureResource* Get(const std::string& aPath, bool aSrgb = true)
	{
		return GetTextureManager().GetTexture(aPath, aSrgb, false);
	}

	// GoogleTest builds a new fixture object for each test, so files written here are not shared
	// between tests.
	TemporaryFolder myFolder;
};

TEST_F(TextureManagerTest, RecordsAreCachedUnderThePathAsSpelled)
{
	TextureResource* first = Get(Fixture("quadrants.png"));
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(Get(Fixture("quadrants.png")), first);
	EXPECT_FALSE(first->myIsError);
	EXPECT_EQ(first->myWidth, 8u);
	EXPECT_EQ(first->myHeight, 8u);
	// Normalized by the height of the target size, 128 here.
	EXPECT_FLOAT_EQ(first->myNormalizedSize.x, 8.0f / 128.0f);
	EXPECT_EQ(first->myName, Vesk::NarrowToWide(Fixture("quadrants.png")));
	EXPECT_EQ(first->myKey, Vesk::MakeTextureCacheKey(Vesk::NarrowToWide(Fixture("quadrants.png"))));

	// Another spelling of the same file is another record of the same file.
	std::string backslashed = Fixture("quadrants.png");
	// Only the last separator changes. That is enough for another key and record, yet the same
	// file is found, so both records bear the same name.
	backslashed[backslashed.rfind('/')] = '\\';
	TextureResource* second = Get(backslashed);
	EXPECT_NE(second, first);
	EXPECT_EQ(second->myName, first->myName);
	EXPECT_FALSE(second->myIsError);
}

TEST_F(TextureManagerTest, AMissingFileShowsTheStandInAndIsFlaggedAsAnError)
{
	TextureResource* record = Get("Sprites/not there.dds");
	EXPECT_EQ(record->myName, L"Sprites/error.dds");
	EXPECT_EQ(record->myKey, Vesk::MakeTextureCacheKey(L"Sprites/not there.dds"));
	EXPECT_TRUE(record->myIsError);
	EXPECT_TRUE(record->myIsStandIn);
	// A missing file is told apart from an unreadable one: it shows a real picture from disk and
	// not the checkerboard.
	EXPECT_NE(record->GetShaderResourceView(), GetTextureManager().GetErrorView());
	// The stand-in is an ordinary texture with its own size.
	EXPECT_EQ(record->myWidth, 64u);
	EXPECT_EQ(record->CalculateTextureSize(), (Vesk::PixelSize{ 64, 64 }));
}

TEST_F(TextureManagerTest, FilesNoLoaderCanReadGetTheErrorCheckerboardAndAMessage)
{
	const std::string targa = ReadFile(Fixture("quadrants.tga"));
	std::string targa24 = targa;
	// Byte 16 of a Targa header is the number of bits per pixel. The pixel data stays as it was,
	// and the reader is expected to refuse the file.
	targa24[16] = 24;
	struct Case
	{
		const char* name;
		std::string content;
	};
	// Each content is wrong in its own way. The cut DDS keeps at most 12 bytes after its header,
	// while one row of BC1 blocks for a picture 8 texels wide takes 16. An 8 by 8 texture has 4
	// mip levels at most, not 4000, and 18 bytes are a Targa header without any pixels.
	const Case cases[] = {
		{ "empty.dds", "" },
		{ "short.dds", "DDS " },
		{ "truncated.dds", ReadFile(Fixture("quadrants_bc1.dds")).substr(0, 140) },
		{ "huge.dds", DdsHeader(0x7FFFFFFF, 0x7FFFFFFF, 1) + std::string(64, '\0') },
		{ "zero.dds", DdsHeader(0, 0, 1) + std::string(64, '\0') },
		{ "many_mips.dds", DdsHeader(8, 8, 4000) + std::string(64, '\0') },
		{ "truncated.png", ReadFile(Fixture("quadrants.png")).substr(0, 40) },
		{ "noise.png", "\x89PNG\r\n\x1a\n this is no picture" },
		{ "truncated.tga", targa.substr(0, targa.size() - 10) },
		{ "header_only.tga", targa.substr(0, 18) },
		{ "deep24.tga", targa24 },
		// Only the lower-case extension reaches the Targa reader.
		{ "capitals.TGA", targa },
		{ "targa_named.png", targa },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const std::string path = myFolder.Write(testCase.name, testCase.content).string();
		testing::internal::CaptureStderr();
		TextureResource* record = Get(path);
		const std::string message = testing::internal::GetCapturedStderr();
		ExpectErrorRecord(*record, GetTextureManager().GetErrorView());
		EXPECT_EQ(record->myName, Vesk::NarrowToWide(path));
		EXPECT_NE(message.find(path), std::string::npos) << message;
	}
	// The same bytes load under a lower-case .tga name, so the last two cases fail because of
	// their names and not their content.
	EXPECT_FALSE(Get(myFolder.Write("good.tga", targa).string())->myIsError);
}

TEST_F(TextureManagerTest, BuiltInTexturesHaveTheirFixedSizes)
{
	const TextureResource* white = GetTextureManager().GetWhiteSquare();
	ASSERT_NE(white, nullptr);
	EXPECT_EQ(white->myName, L"WhiteSquare");
	EXPECT_EQ(white->myWidth, 512u);
	EXPECT_FLOAT_EQ(white->myNormalizedSize.y, 0.3f);
	// The recorded 512 is a nominal size; this one is read from the texture itself, which is 4 by
	// 4.
	EXPECT_EQ(white->CalculateTextureSize(), (Vesk::PixelSize{ 4, 4 }));
	EXPECT_EQ(Vesk::GetTextureSize(GetTextureManager().GetDefaultNormalView(), false), CommonUtilities::Vector2f(4.0f, 4.0f));
	EXPECT_EQ(Vesk::GetTextureSize(GetTextureManager().GetErrorView(), false), CommonUtilities::Vector2f(16.0f, 16.0f));
	// Normalizing divides by the target height of 128, so 16 texels become 0.125.
	EXPECT_EQ(Vesk::GetTextureSize(GetTextureManager().GetErrorView(), true), CommonUtilities::Vector2f(0.125f, 0.125f));

	const TextureResource empty;
	EXPECT_EQ(empty.CalculateTextureSize(), (Vesk::PixelSize{ 0, 0 }));
	EXPECT_EQ(Vesk::GetTextureSize(nullptr, true), CommonUtilities::Vector2f(0.0f, 0.0f));
}

TEST_F(TextureManagerTest, AChangedFileIsReloadedIntoItsRecordAsItWasFirstRead)
{
	const std::string path = myFolder.Write("changing.dds", ReadFile(Fixture("quadrants_bc1.dds"))).string();
	// A normal map, say: its texels are not sRGB.
	TextureResource* record = Get(path, false);
	// Kept to show later that the reload replaced the view while the record stayed at its address.
	ID3D11ShaderResourceView* const firstView = record->GetShaderResourceView();
	EXPECT_EQ(FormatOf(firstView), DXGI_FORMAT_BC1_UNORM);

	myFolder.Write("changing.dds", ReadFile(Fixture("mip_colours.dds")));
	GetTextureManager().OnFileChanged(Vesk::NarrowToWide(path));

	// The record must survive a reload, since pointers to it, like the one held here, are still in
	// use.
	EXPECT_EQ(Get(path, false), record);
	EXPECT_NE(record->GetShaderResourceView(), firstView);
	EXPECT_EQ(record->myWidth, 64u);
	// OnFileChanged is given only a path, so the linear format shows that the record kept the sRGB
	// choice of its first request.
	EXPECT_EQ(FormatOf(record->GetShaderResourceView()), DXGI_FORMAT_R8G8B8A8_UNORM);
	EXPECT_FALSE(record->myIsError);

	// A file that breaks shows the error texture until it is mended.
	myFolder.Write("changing.dds", "broken");
	GetTextureManager().OnFileChanged(Vesk::NarrowToWide(path));
	ExpectErrorRecord(*record, GetTextureManager().GetErrorView());
	myFolder.Write("changing.dds", ReadFile(Fixture("quadrants_bc1.dds")));
	GetTextureManager().OnFileChanged(Vesk::NarrowToWide(path));
	EXPECT_FALSE(record->myIsError);
	EXPECT_EQ(record->myWidth, 8u);
}

TEST_F(TextureManagerTest, AReloadFindsTheRecordByTheFileItCameFrom)
{
	myFolder.Write("Sub/Picture.dds", ReadFile(Fixture("quadrants_bc1.dds")));
	// Asked for under another spelling: the record is named after the file as found, and the
	// file watcher reports changes under that name.
	const std::string asked = (myFolder.GetPath() / "SUB/picture.DDS").string();
	// The folder and file differ from the request only in case, and the lookup still finds them.
	TextureResource* record = Get(asked);
	const std::wstring found = Vesk::NarrowToWide((myFolder.GetPath() / "Sub/Picture.dds").string());
	ASSERT_EQ(record->myName, found);

	myFolder.Write("Sub/Picture.dds", ReadFile(Fixture("checker.dds")));
	std::wstring reported = found;
	std::replace(reported.begin(), reported.end(), L'/', L'\\');
	// The reported path uses backslashes while the record's name has slashes; the two must still
	// match. The new width of 2 proves that the reload happened.
	GetTextureManager().OnFileChanged(reported);
	EXPECT_EQ(record->myWidth, 2u);
	EXPECT_EQ(Get(asked), record);
}

TEST_F(TextureManagerTest, ThreadsSharingTheCacheGetOneRecordPerPath)
{
	std::vector<std::string> paths;
	for (int index = 0; index < 100; ++index)
	{
		paths.push_back(myFolder.Write("texture" + std::to_string(index) + ".dds", ReadFile(Fixture("checker.dds"))).string());
	}
	// Both threads ask for the same textures in the same order, as a scene load on the logic thread
	// and a draw on the render thread may.
	std::latch start(2);
	const auto askForAll = [&](std::vector<TextureResource*>& someRecords)
	{
		// The latch counts two arrivals, the logic thread's and this one's, and holds both until
		// then so that their requests overlap. With only one caller it would wait forever.
		start.arrive_and_wait();
		for (const std::string& path : paths)
		{
			someRecords.push_back(Get(path));
		}
	};
	std::vector<TextureResource*> fromLogic;
	std::vector<TextureResource*> fromRender;
	// std::thread copies its arguments, so std::ref is needed to fill this vector and not a copy.
	// Each thread writes only to its own vector, and fromLogic is read only after the join.
	std::thread logic(askForAll, std::ref(fromLogic));
	askForAll(fromRender);
	logic.join();
	// Equal pointers at each index mean that both threads got the same record for a path; the set
	// below rules out that different paths share one.
	EXPECT_EQ(fromLogic, fromRender);
	EXPECT_EQ(std::set<TextureResource*>(fromLogic.begin(), fromLogic.end()).size(), paths.size());
	for (const TextureResource* record : fromLogic)
	{
		EXPECT_FALSE(record->myIsError);
	}
}

TEST_F(TextureManagerTest, ImageFilesLoadOnAnyThread)
{
	TextureResource* record = nullptr;
	// The thread does no setup of its own before asking. The result is checked after the join, on
	// the test's own thread.
	std::thread logic([&] { record = Get(Fixture("quadrants.png")); });
	logic.join();
	ASSERT_NE(record, nullptr);
	EXPECT_FALSE(record->myIsError);
	EXPECT_EQ(record->myWidth, 8u);
}

TEST(TextureManager, OnlyTheLowerCaseTargaExtensionCounts)
{
	// Only the text after the last dot counts, so a.tga.dds is no Targa file, and a path without a
	// dot is compared whole, which makes a bare tga count.
	const std::pair<const wchar_t*, bool> cases[] = {
		{ L"Sprites/a.tga", true },
		{ L"Sprites/a.TGA", false },
		{ L"Sprites/a.Tga", false },
		{ L"Sprites/a.tga.dds", false },
		{ L"a.tgax", false },
		{ L"tga", true },
		{ L"a.", false },
		{ L"", false },
	};
	for (const auto& [path, isTarga] : cases)
	{
		EXPECT_EQ(Vesk::TextureManager::HasTargaExtension(path), isTarga) << Vesk::WideToNarrow(path);
	}
}
