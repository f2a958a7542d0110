/*
 * Tests reference counting and interface queries on ComObject and ComPtr, using a texture class
 * that sets a flag when it is destroyed. The tests read the count at each step with
 * CountReferences and use the flag to see the exact moment the last reference goes. Objects enter
 * a ComPtr through Attach or ReleaseAndGetAddressOf, both of which take over the reference a new
 * object starts with.
 */
#include <gtest/gtest.h>

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

using Microsoft::WRL::ComPtr;

namespace
{
	// A device object that reports its destruction.
	class Probe final : public Platform::ComObject<ID3D11Texture2D>
	{
	public:
		// Keeps a reference to the caller's flag, so the flag must outlive the object. The tests
		// declare it before the pointers for that reason.
		explicit Probe(bool& aDestroyed)
			: myDestroyed(aDestroyed)
		{
		}

		~Probe() override
		{
			myDestroyed = true;
		}

		void GetType(D3D11_RESOURCE_DIMENSION* aDimension) override
		{
			*aDimension = D3D11_RESOURCE_DIMENSION_TEXTURE2D;
		}

		void GetDesc(D3D11_TEXTURE2D_DESC* aDescription) override
		{
			*aDescription = {};
		}

	private:
		bool& myDestroyed;
	};

	// The references held on the object besides the one the caller checks with.
	ULONG CountReferences(IUnknown* anObject)
	{
		anObject->AddRef();
		// Release returns the count that remains, so the temporary reference cancels itself out.
		return anObject->Release();
	}
}

TEST(ComObjectTest, ComPtrHoldsExactlyOneReference)
{
	bool destroyed = false;
	ComPtr<ID3D11Texture2D> first;
	// Attach adds no reference of its own. Plain assignment would raise the count to 2, and the
	// object would never be destroyed.
	first.Attach(new Probe(destroyed));
	EXPECT_EQ(CountReferences(first.Get()), 1u);
	{
		ComPtr<ID3D11Texture2D> copy = first;
		EXPECT_EQ(CountReferences(first.Get()), 2u);
		// Moving hands the reference over: the source becomes null and the count stays at 2.
		const ComPtr<ID3D11Texture2D> moved = std::move(copy);
		EXPECT_EQ(copy, nullptr);
		EXPECT_EQ(CountReferences(first.Get()), 2u);
		// Converting to a base interface makes another owner, which brings the count to 3.
		const ComPtr<ID3D11Resource> asBase = moved;
		EXPECT_EQ(CountReferences(first.Get()), 3u);
	}
	EXPECT_EQ(CountReferences(first.Get()), 1u);

	ComPtr<ID3D11Texture2D> other = first;
	other = other.Get(); // assigning itself keeps the reference
	EXPECT_EQ(CountReferences(first.Get()), 2u);
	// Detach gives up the pointer without releasing it, so the caller now owns that reference and
	// has to release it by hand.
	ID3D11Texture2D* const detached = other.Detach();
	EXPECT_EQ(other, nullptr);
	EXPECT_EQ(detached->Release(), 1u);

	EXPECT_EQ(first.Reset(), 0u);
	EXPECT_TRUE(destroyed);
	// Resetting an empty pointer does nothing and also returns 0.
	EXPECT_EQ(first.Reset(), 0u);
}

TEST(ComObjectTest, ReleaseAndGetAddressOfLetsGoOfTheOldObject)
{
	bool firstDestroyed = false;
	bool secondDestroyed = false;
	ComPtr<ID3D11Texture2D> pointer;
	pointer.Attach(new Probe(firstDestroyed));
	*pointer.ReleaseAndGetAddressOf() = new Probe(secondDestroyed);
	// The old object is released before the address is handed out. Otherwise the new pointer would
	// overwrite it and its reference would be lost.
	EXPECT_TRUE(firstDestroyed);
	EXPECT_FALSE(secondDestroyed);
	pointer = nullptr;
	EXPECT_TRUE(secondDestroyed);
}

TEST(ComObjectTest, AnObjectAnswersForEveryInterfaceItExtends)
{
	bool destroyed = false;
	ComPtr<ID3D11Texture2D> texture;
	texture.Attach(new Probe(destroyed));

	ComPtr<ID3D11Resource> resource;
	ComPtr<ID3D11DeviceChild> child;
	ComPtr<IUnknown> unknown;
	EXPECT_EQ(texture.As(&resource), S_OK);
	EXPECT_EQ(texture.As(&child), S_OK);
	EXPECT_EQ(texture.As(&unknown), S_OK);
	EXPECT_EQ(resource.Get(), static_cast<ID3D11Resource*>(texture.Get()));
	EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(texture.Get()));
	// One reference each for texture, resource, child and unknown: each successful query adds one.
	EXPECT_EQ(CountReferences(texture.Get()), 4u);

	ComPtr<ID3D11RenderTargetView> view;
	EXPECT_EQ(texture.As(&view), E_NOINTERFACE);
	EXPECT_EQ(view, nullptr);
	EXPECT_EQ(texture->QueryInterface(__uuidof(ID3D11Texture2D), nullptr), E_POINTER);
	// Neither failed query may leave a reference behind, so the count is still 4.
	EXPECT_EQ(CountReferences(texture.Get()), 4u);
	// The resource pointer held the texture until now. A query on an empty pointer must clear it
	// as well as report the error.
	EXPECT_EQ(ComPtr<ID3D11Texture2D>().As(&resource), E_POINTER);
	EXPECT_EQ(resource, nullptr);
}
