#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// One list of draw records in two sides: one side is written while the other is read, and Swap
// exchanges them. Both arrays keep their capacity, so steady frames do not allocate.
template <typename TRecord>
class DoubleBufferedList
{
public:
	DoubleBufferedList() = default;
	DoubleBufferedList(const DoubleBufferedList&) = delete;
	DoubleBufferedList& operator=(const DoubleBufferedList&) = delete;

	void Add(const TRecord& aRecord) { myWriteSide->push_back(aRecord); }
	// Builds the record in its place: a record holding a large value is not copied twice.
	template <typename... TParts>
	void Emplace(TParts&&... someParts)
	{
		myWriteSide->emplace_back(std::forward<TParts>(someParts)...);
	}

	const std::vector<TRecord>& GetReadSide() const { return *myReadSide; }
	const std::vector<TRecord>& GetWriteSide() const { return *myWriteSide; }

	// The records just written become the read side; those just drawn are dropped.
	void Swap()
	{
		std::swap(myWriteSide, myReadSide);
		myWriteSide->clear();
	}

	// Keeps the order in which equal keys were added, so overlapping records never trade places.
	template <typename TKey>
	void SortReadSideDescending(const TKey& aKey)
	{
		std::stable_sort(myReadSide->begin(), myReadSide->end(),
			[&aKey](const TRecord& aLeft, const TRecord& aRight) { return DrawsBefore(aKey(aLeft), aKey(aRight)); });
	}

private:
	// Larger first; a key that is no number goes last, so the order stays well defined.
	static bool DrawsBefore(const float aLeft, const float aRight)
	{
		if (aLeft != aLeft)
		{
			return false;
		}
		return aRight != aRight || aLeft > aRight;
	}

	std::vector<TRecord> mySideA;
	std::vector<TRecord> mySideB;
	std::vector<TRecord>* myWriteSide = &mySideA;
	std::vector<TRecord>* myReadSide = &mySideB;
};
