/*
 * Checks which adapter Vesk::DX11::FindBestAdapter picks from a made-up list. Choose installs
 * descriptions from MakeAdapter through the Platform override and returns the winner's name, and
 * the fixture's destructor puts the system's adapters back after the test.
 */
#include <gtest/gtest.h>

#include "Engine/brin/graphics/DX11.h"
#include "Platform/Graphics/AdapterList.h"

#include <cwchar>
#include <string>
#include <vector>

namespace
{
	DXGI_ADAPTER_DESC MakeAdapter(const std::wstring& aName, SIZE_T aMegabytes)
	{
		DXGI_ADAPTER_DESC description{};
		// The array holds 128 characters and starts zeroed, so copying at most 127 keeps a
		// terminator.
		std::wcsncpy(description.Description, aName.c_str(), 127);
		// 4096 MiB is already 2^32 bytes, so these sizes need a 64-bit SIZE_T.
		description.DedicatedVideoMemory = aMegabytes << 20;
		return description;
	}
}

// Lists made-up adapters for the length of a test.
class FindBestAdapterTest : public testing::Test
{
protected:
	~FindBestAdapterTest() override { Platform::RestoreSystemAdapters(); }

	std::wstring Choose(std::vector<DXGI_ADAPTER_DESC> anAdapters)
	{
		Platform::OverrideAdapters(std::move(anAdapters));
		const Microsoft::WRL::ComPtr<IDXGIAdapter> adapter = Vesk::DX11::FindBestAdapter();
		if (!adapter)
		{
			return L"(none)";
		}
		DXGI_ADAPTER_DESC description{};
		adapter->GetDesc(&description);
		return description.Description;
	}
};

TEST_F(FindBestAdapterTest, TheBigVendorAdapterWithTheMostMemoryWins)
{
	EXPECT_EQ(Choose({ MakeAdapter(L"Integrated", 2048), MakeAdapter(L"NVIDIA small", 4096), MakeAdapter(L"NVIDIA big", 8192) }),
		L"NVIDIA big");
	EXPECT_EQ(Choose({ MakeAdapter(L"NVIDIA", 4096), MakeAdapter(L"ATI Radeon", 6144) }), L"ATI Radeon");
}

TEST_F(FindBestAdapterTest, OtherAdaptersAreChosenOnlyAsTheFirst)
{
	EXPECT_EQ(Choose({ MakeAdapter(L"llvmpipe", 0) }), L"llvmpipe");
	// Twice the memory does not help an adapter from another vendor: the first in the list stays.
	EXPECT_EQ(Choose({ MakeAdapter(L"Integrated", 16384), MakeAdapter(L"Other vendor", 32768) }), L"Integrated");
	// Vendor names are matched as written.
	EXPECT_EQ(Choose({ MakeAdapter(L"Integrated", 0), MakeAdapter(L"nvidia", 8192) }), L"Integrated");
}

TEST_F(FindBestAdapterTest, EqualMemoryKeepsTheLowerIndexAndNoMemoryIsNeverBetter)
{
	// A later adapter needs strictly more memory to replace the one chosen, so at 4096 each the
	// first NVIDIA stays.
	EXPECT_EQ(Choose({ MakeAdapter(L"Integrated", 1024), MakeAdapter(L"NVIDIA one", 4096), MakeAdapter(L"NVIDIA two", 4096) }),
		L"NVIDIA one");
	// Less than one MiB of dedicated memory counts as none.
	EXPECT_EQ(Choose({ MakeAdapter(L"Integrated", 0), MakeAdapter(L"NVIDIA shared", 0) }), L"Integrated");
}

TEST_F(FindBestAdapterTest, NoAdapterGivesNone)
{
	EXPECT_EQ(Choose({}), L"(none)");
}
