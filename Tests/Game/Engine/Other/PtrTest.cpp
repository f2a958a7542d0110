/*
 * Checks a non-owning handle built from shared or weak pointers. Tests make an owner, take handles
 * from it, often destroy the owner, and then look at three things: whether the handle reports
 * expiry, which address it still gives, and whether access through it asserts. Comparison goes by
 * the remembered address and so keeps working after expiry.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Game/Engine/Other/Ptr.h"

namespace
{
	struct Target
	{
		explicit Target(bool& aDestroyed)
			: myDestroyed(aDestroyed)
		{
		}

		~Target()
		{
			myDestroyed = true;
		}

		int Value() const
		{
			return 7;
		}

		// A reference to the test's own flag, so the destruction can be seen after the object is
		// gone; the flag must outlive the object.
		bool& myDestroyed;
	};
}

TEST(Ptr, EmptyHandlesAreExpiredWithoutAnAddress)
{
	bool destroyed = false;
	std::weak_ptr<Target> dead;
	{
		const std::shared_ptr<Target> owner = std::make_shared<Target>(destroyed);
		// The owner dies at the end of this block, leaving a weak pointer that had expired before
		// a handle was made from it. Such a handle has no address, unlike one that expires later.
		dead = owner;
	}
	const Ptr<Target> handles[] = { Ptr<Target>(), Ptr<Target>(dead), Ptr<Target>(std::shared_ptr<Target>()) };
	for (const Ptr<Target>& handle : handles)
	{
		EXPECT_TRUE(handle.Expired());
		EXPECT_EQ(handle.Raw(), nullptr);
		EXPECT_ASSERTION(handle->Value(), "!myWeakPointer.expired()");
	}
}

TEST(Ptr, HandleFollowsItsOwnerWithoutKeepingItAlive)
{
	bool destroyed = false;
	std::shared_ptr<Target> owner = std::make_shared<Target>(destroyed);
	Target* address = owner.get();
	Ptr<Target> handle(owner);
	const Ptr<Target> fromWeak{ std::weak_ptr<Target>(owner) };
	Ptr<Target> copy;
	copy = handle;

	EXPECT_FALSE(handle.Expired());
	EXPECT_EQ(fromWeak.Raw(), address);
	EXPECT_EQ(copy->Value(), 7);
	// Three handles exist by now, yet the count is still the owner's own 1.
	EXPECT_EQ(owner.use_count(), 1);

	owner.reset();
	EXPECT_TRUE(destroyed);
	for (Ptr<Target>* expired : { &handle, &copy })
	{
		EXPECT_TRUE(expired->Expired());
		// The address outlives the object, so a non-null Raw does not mean that the target can be
		// used; Expired has to be asked.
		EXPECT_EQ(expired->Raw(), address);
		EXPECT_ASSERTION((*expired)->Value(), "!myWeakPointer.expired()");
	}
	EXPECT_TRUE(fromWeak.Expired());
}

TEST(Ptr, SelfAssignmentKeepsTheHandleLive)
{
	bool destroyed = false;
	const std::shared_ptr<Target> owner = std::make_shared<Target>(destroyed);
	Ptr<Target> handle(owner);
	Ptr<Target>& alias = handle;

	// Assigning through a reference gives a self-assignment; an assignment that cleared its target
	// before copying would lose the object here.
	handle = alias;
	EXPECT_FALSE(handle.Expired());
	EXPECT_EQ(handle.Raw(), owner.get());
	EXPECT_EQ(handle->Value(), 7);
}

TEST(Ptr, IsThreeWordsWide)
{
	EXPECT_EQ(sizeof(Ptr<Target>), 3 * sizeof(void*));
}

TEST(Ptr, HandlesCompareByTheAddressTheyWereMadeFor)
{
	struct Base
	{
		virtual ~Base() = default;
		int myPadding = 0;
	};
	struct Other
	{
		virtual ~Other() = default;
	};
	// The base sits after another one, so its address differs from the derived object's.
	struct Derived : Other, Base
	{
	};

	bool destroyed = false;
	std::shared_ptr<Target> first = std::make_shared<Target>(destroyed);
	const std::shared_ptr<Target> second = std::make_shared<Target>(destroyed);
	const std::shared_ptr<Derived> derived = std::make_shared<Derived>();
	const Ptr<Target> firstHandle(first);
	const Ptr<Target> firstCopy = firstHandle;

	EXPECT_TRUE(firstHandle == firstCopy);
	EXPECT_TRUE(firstHandle != Ptr<Target>(second));
	EXPECT_TRUE(firstHandle != Ptr<Target>());
	EXPECT_TRUE(Ptr<Target>() == Ptr<Target>());
	// Both handles lead to one object, but the base part lies at an offset. They are equal because
	// the typed pointers are converted before the comparison, and the next line checks the reverse
	// order.
	EXPECT_TRUE(Ptr<Base>(std::shared_ptr<Base>(derived)) == Ptr<Derived>(derived));
	EXPECT_TRUE(Ptr<Derived>(derived) == Ptr<Base>(std::shared_ptr<Base>(derived)));

	first.reset();
	ASSERT_TRUE(firstHandle.Expired());
	// With the owner gone, equality cannot depend on locking the weak pointer: the copies still
	// match, and the handle still differs from the live one.
	EXPECT_TRUE(firstHandle == firstCopy);
	EXPECT_TRUE(firstHandle != Ptr<Target>(second));
}
