/*
 * Checks which adapters a DXGI factory reports, first with made-up lists and then with the
 * machine's own. OverrideAdapters decides what factories created afterwards will list, so each
 * test that uses it sets the list before it calls CreateFactory. ChooseAdapter then walks the
 * factory by index until DXGI_ERROR_NOT_FOUND and applies the engine's rule. The override outlasts
 * the factories, which is why the fixture puts the system list back after each test.
 */
#include <gtest/gtest.h>

#include "Platform/Graphics/AdapterList.h"
#include "Platform/Graphics/ComPtr.h"

#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace
{
	constexpr SIZE_T ourMebibyte = SIZE_T{1} << 20;

	DXGI_ADAPTER_DESC Adapter(const std::wstring& aDescription, SIZE_T aMebibytes)
	{
		DXGI_ADAPTER_DESC description{};
		// std::wstring::copy writes no terminator. The zeroed description and the limit of one
		// less than the array size keep the text terminated even when a name is cut.
		aDescription.copy(description.Description, std::size(description.Description) - 1);
		description.DedicatedVideoMemory = aMebibytes * ourMebibyte;
		return description;
	}

	// The engine's rule over the factory's list: the vendor adapter with the most dedicated memory,
	// otherwise adapter 0.
	UINT ChooseAdapter(IDXGIFactory& aFactory)
	{
		UINT chosen = 0;
		SIZE_T bestMebibytes = 0;
		ComPtr<IDXGIAdapter> adapter;
		for (UINT index = 0; aFactory.EnumAdapters(index, adapter.ReleaseAndGetAddressOf()) != DXGI_ERROR_NOT_FOUND; ++index)
		{
			DXGI_ADAPTER_DESC description{};
			EXPECT_EQ(adapter->GetDesc(&description), S_OK);
			const std::wstring name = description.Description;
			// The division drops any part of a mebibyte, so a lead of less than one whole mebibyte
			// does not count as more memory.
			const SIZE_T mebibytes = description.DedicatedVideoMemory / ourMebibyte;
			const bool vendor = name.find(L"NVIDIA") != std::wstring::npos || name.find(L"ATI") != std::wstring::npos;
			// The strict comparison keeps the lower index on a tie. A vendor adapter with less
			// than one mebibyte cannot beat the starting 0, so the choice then stays at adapter 0.
			if (vendor && mebibytes > bestMebibytes)
			{
				chosen = index;
				bestMebibytes = mebibytes;
			}
		}
		return chosen;
	}

	ComPtr<IDXGIFactory> CreateFactory()
	{
		ComPtr<IDXGIFactory> factory;
		EXPECT_EQ(CreateDXGIFactory(__uuidof(IDXGIFactory), reinterpret_cast<void**>(factory.GetAddressOf())), S_OK);
		return factory;
	}
}

class AdapterTest : public testing::Test
{
protected:
	void TearDown() override
	{
		// TearDown also runs after a failed ASSERT, so a made-up list cannot reach the next test.
		Platform::RestoreSystemAdapters();
	}
};

TEST_F(AdapterTest, MadeUpListsLeadToTheAdapterTheRuleChooses)
{
	struct Case
	{
		const char* name;
		std::vector<DXGI_ADAPTER_DESC> adapters;
		UINT expected;
	};
	const Case cases[] = {
		{"the vendor adapter with the most memory",
			{Adapter(L"Integrated Graphics", 2048), Adapter(L"NVIDIA GeForce 4GB", 4096), Adapter(L"NVIDIA GeForce 8GB", 8192)}, 2},
		{"one adapter of neither vendor", {Adapter(L"Mesa llvmpipe", 0)}, 0},
		{"equal memory: the lower index", {Adapter(L"NVIDIA A", 4096), Adapter(L"NVIDIA B", 4096)}, 0},
		{"the other vendor", {Adapter(L"Integrated Graphics", 4096), Adapter(L"ATI Radeon", 1024)}, 1},
		{"names are matched case-sensitively", {Adapter(L"Integrated", 512), Adapter(L"nvidia lower case", 8192)}, 0},
		{"memory counts in whole mebibytes",
			{Adapter(L"NVIDIA first", 1024), [] {
				 DXGI_ADAPTER_DESC almost = Adapter(L"NVIDIA second", 1024);
				 // One byte short of another mebibyte: 1024 MiB plus 1048575 bytes still divides
				 // to 1024, which ties with the first adapter and leaves index 0 chosen.
				 almost.DedicatedVideoMemory += ourMebibyte - 1;
				 return almost;
			 }()},
			0},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Platform::OverrideAdapters(testCase.adapters);
		const ComPtr<IDXGIFactory> factory = CreateFactory();
		ASSERT_NE(factory, nullptr);
		EXPECT_EQ(ChooseAdapter(*factory.Get()), testCase.expected);
	}
}

TEST_F(AdapterTest, EnumerationEndsWithNotFoundAndAFactoryKeepsItsList)
{
	Platform::OverrideAdapters({Adapter(L"NVIDIA one", 1), Adapter(L"ATI two", 2)});
	const ComPtr<IDXGIFactory> factory = CreateFactory();
	// Emptied after the factory was made: the checks below must still find both adapters in the
	// old factory.
	Platform::OverrideAdapters({});

	ComPtr<IDXGIAdapter> adapter;
	ASSERT_EQ(factory->EnumAdapters(1, adapter.GetAddressOf()), S_OK);
	DXGI_ADAPTER_DESC description{};
	ASSERT_EQ(adapter->GetDesc(&description), S_OK);
	EXPECT_EQ(std::wstring(description.Description), L"ATI two");
	EXPECT_EQ(description.DedicatedVideoMemory, 2 * ourMebibyte);
	EXPECT_EQ(adapter->GetDesc(nullptr), E_INVALIDARG);
	// The pointer held adapter 1 until this call, so the null check after it shows that running
	// past the end leaves no stale adapter behind.
	EXPECT_EQ(factory->EnumAdapters(2, adapter.ReleaseAndGetAddressOf()), DXGI_ERROR_NOT_FOUND);
	EXPECT_EQ(adapter, nullptr);
	EXPECT_EQ(factory->EnumAdapters(0, nullptr), E_INVALIDARG);

	// The emptied list gives factories without adapters.
	const ComPtr<IDXGIFactory> empty = CreateFactory();
	EXPECT_EQ(empty->EnumAdapters(0, adapter.ReleaseAndGetAddressOf()), DXGI_ERROR_NOT_FOUND);
}

TEST_F(AdapterTest, TheMachineHasOneNamedAdapter)
{
	const ComPtr<IDXGIFactory> factory = CreateFactory();
	ComPtr<IDXGIAdapter> adapter;
	ASSERT_EQ(factory->EnumAdapters(0, adapter.GetAddressOf()), S_OK);
	DXGI_ADAPTER_DESC description{};
	ASSERT_EQ(adapter->GetDesc(&description), S_OK);
	EXPECT_NE(description.Description[0], L'\0');
	EXPECT_EQ(factory->EnumAdapters(1, adapter.ReleaseAndGetAddressOf()), DXGI_ERROR_NOT_FOUND);

	ComPtr<IDXGIObject> asObject;
	EXPECT_EQ(factory.As(&asObject), S_OK);
	// A factory cannot be had under the adapter's interface, and the refusal must leave the out
	// pointer null.
	EXPECT_EQ(CreateDXGIFactory(__uuidof(IDXGIAdapter), reinterpret_cast<void**>(adapter.ReleaseAndGetAddressOf())),
		E_NOINTERFACE);
	EXPECT_EQ(adapter, nullptr);
}
