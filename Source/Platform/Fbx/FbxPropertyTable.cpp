/*
 * Indexes property records by name and reads numbers and vectors from them, falling back to the
 * caller's default where a value is absent or not numeric. The table keeps pointers into the
 * records it was built from, so the object and template records must outlive it and stay unmoved.
 */
#include "Platform/Fbx/FbxPropertyTable.h"

#include <cmath>

namespace Platform
{
	FbxPropertyTable::FbxPropertyTable(const FbxRecord& anObject, const FbxRecord* aTemplate)
	{
		// The object goes first because try_emplace keeps the first entry for a name: its own
		// values hide the template's, and the first of any duplicates wins.
		Add(anObject);
		if (aTemplate != nullptr)
		{
			Add(*aTemplate);
		}
	}

	void FbxPropertyTable::Add(const FbxRecord& aRecord)
	{
		const FbxRecord* properties = aRecord.FindChild("Properties70");
		if (properties == nullptr)
		{
			return;
		}
		for (const FbxRecord& property : properties->children)
		{
			if (property.name == "P" && property.GetValue(0).IsString())
			{
				myEntries.try_emplace(property.GetValue(0).AsString(), &property);
			}
		}
	}

	const FbxRecord* FbxPropertyTable::Find(std::string_view aName) const
	{
		const auto found = myEntries.find(std::string(aName));
		return found != myEntries.end() ? found->second : nullptr;
	}

	bool FbxPropertyTable::Has(std::string_view aName) const
	{
		return Find(aName) != nullptr;
	}

	std::optional<double> FbxPropertyTable::FindNumber(std::string_view aName) const
	{
		const FbxRecord* property = Find(aName);
		// Values 0 to 3 hold the name, type, label and flags, so the property's data begins at 4.
		if (property == nullptr || !property->GetValue(4).IsNumber())
		{
			return std::nullopt;
		}
		return property->GetValue(4).AsNumber();
	}

	double FbxPropertyTable::GetNumber(std::string_view aName, double aDefault) const
	{
		return FindNumber(aName).value_or(aDefault);
	}

	std::int64_t FbxPropertyTable::GetInteger(std::string_view aName, std::int64_t aDefault) const
	{
		const FbxRecord* property = Find(aName);
		return property != nullptr && property->GetValue(4).IsNumber() ? property->GetValue(4).AsInteger() : aDefault;
	}

	FbxVector4 FbxPropertyTable::GetVector(std::string_view aName, const FbxVector4& aDefault) const
	{
		const FbxRecord* property = Find(aName);
		if (property == nullptr)
		{
			return aDefault;
		}
		FbxVector4 vector = aDefault;
		for (std::size_t i = 0; i < 3; ++i)
		{
			// Each component falls back on its own: file values 2, NaN, 3 with a default of (1, 1,
			// 1) give (2, 1, 3).
			const FbxValue& value = property->GetValue(4 + i);
			if (value.IsNumber() && std::isfinite(value.AsNumber()))
			{
				vector[static_cast<int>(i)] = value.AsNumber();
			}
		}
		return vector;
	}

	std::string GetFbxObjectName(const std::string& aStoredName)
	{
		// The explicit length is needed because the separator starts with a null character;
		// without it the view would be empty and match at position 0.
		const std::size_t binarySeparator = aStoredName.find(std::string_view("\0\1", 2));
		if (binarySeparator != std::string::npos)
		{
			return aStoredName.substr(0, binarySeparator);
		}
		const std::size_t asciiSeparator = aStoredName.find("::");
		// Only the first separator counts: "Model::A::B" gives "A::B", and a name without one is
		// returned whole.
		return asciiSeparator != std::string::npos ? aStoredName.substr(asciiSeparator + 2) : aStoredName;
	}
}
