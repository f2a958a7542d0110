/*
 * Reads values out of a parsed FBX tree, giving zero or something empty for missing or mismatched
 * data instead of an error. Lookups by name go through FindChild, and GetChildValue chains it with
 * GetValue. References returned for missing data point to function-local statics, so they stay
 * valid after the call.
 */
#include "Platform/Fbx/FbxRecord.h"

#include <algorithm>

namespace Platform
{
	bool FbxValue::IsNumber() const
	{
		return std::holds_alternative<std::int64_t>(myStorage) || std::holds_alternative<double>(myStorage);
	}

	std::int64_t FbxValue::AsInteger() const
	{
		if (const auto* integer = std::get_if<std::int64_t>(&myStorage))
		{
			return *integer;
		}
		if (const auto* number = std::get_if<double>(&myStorage))
		{
			// Out-of-range and NaN doubles would be undefined to convert.
			constexpr double limit = 9.0e18;
			// The limit lies just under 2^63, which is about 9.22e18. NaN fails both comparisons,
			// so it gives 0 as 1.0e19 does; 2.9 gives 2 and -2.9 gives -2.
			return *number > -limit && *number < limit ? static_cast<std::int64_t>(*number) : 0;
		}
		return 0;
	}

	double FbxValue::AsNumber() const
	{
		if (const auto* number = std::get_if<double>(&myStorage))
		{
			return *number;
		}
		if (const auto* integer = std::get_if<std::int64_t>(&myStorage))
		{
			return static_cast<double>(*integer);
		}
		return 0.0;
	}

	const std::string& FbxValue::AsString() const
	{
		static const std::string empty;
		const auto* text = std::get_if<std::string>(&myStorage);
		return text != nullptr ? *text : empty;
	}

	// Doubles are not converted here: an array of them reads as empty, while AsNumbers does
	// convert integers.
	const std::vector<std::int64_t>& FbxValue::AsIntegers() const
	{
		static const std::vector<std::int64_t> empty;
		const auto* integers = std::get_if<std::vector<std::int64_t>>(&myStorage);
		return integers != nullptr ? *integers : empty;
	}

	std::vector<double> FbxValue::AsNumbers() const
	{
		if (const auto* numbers = std::get_if<std::vector<double>>(&myStorage))
		{
			return *numbers;
		}
		const std::vector<std::int64_t>& integers = AsIntegers();
		return std::vector<double>(integers.begin(), integers.end());
	}

	std::size_t FbxValue::GetArraySize() const
	{
		if (const auto* numbers = std::get_if<std::vector<double>>(&myStorage))
		{
			return numbers->size();
		}
		return AsIntegers().size();
	}

	const FbxRecord* FbxRecord::FindChild(std::string_view aName) const
	{
		const auto found = std::find_if(children.begin(), children.end(),
			[aName](const FbxRecord& aChild) { return aChild.name == aName; });
		return found != children.end() ? &*found : nullptr;
	}

	const FbxValue& FbxRecord::GetChildValue(std::string_view aName) const
	{
		static const FbxValue empty;
		const FbxRecord* child = FindChild(aName);
		return child != nullptr ? child->GetValue(0) : empty;
	}

	const FbxValue& FbxRecord::GetValue(std::size_t anIndex) const
	{
		// A default value holds the integer 0, the first alternative of the variant, so IsNumber
		// is true for it.
		static const FbxValue empty;
		return anIndex < values.size() ? values[anIndex] : empty;
	}
}
