/*
 * Shared ground for the importer tests: paths to the two data folders, a fixture that keeps the
 * importer alive for one test, and helpers that load or look things up. The fixture's loaders
 * expect success, whereas GetRuntimeError is for loads that must fail.
 */
#pragma once

#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ImporterTestSupport
{
	inline std::string DataPath(const std::string& aName)
	{
		return std::string(TARNWICK_TEST_DATA) + "/External/VeskFBXImporter/Data/" + aName;
	}

	inline std::string BlenderPath(const std::string& aName)
	{
		return std::string(TARNWICK_TEST_DATA) + "/Platform/Fbx/Data/" + aName;
	}

	// The importer set up for each test and torn down after it.
	class ImporterTest : public testing::Test
	{
	protected:
		void SetUp() override { FBXImporter::InitImporter(); }
		void TearDown() override { FBXImporter::DestroyImporter(); }

		FBXImporter::FBXModel LoadModel(const std::string& aPath, bool aMerge = true)
		{
			FBXImporter::FBXModel model;
			// EXPECT is used because ASSERT returns without a value and so cannot stand in a
			// function that returns the model.
			EXPECT_TRUE(FBXImporter::LoadModel(aPath, model, false, aMerge));
			return model;
		}

		FBXImporter::FBXAnimation LoadAnimation(const std::string& aPath)
		{
			FBXImporter::FBXAnimation animation;
			EXPECT_TRUE(FBXImporter::LoadAnimation(aPath, animation));
			return animation;
		}
	};

	// The message of the runtime error aLoad throws, or a note that it threw none.
	inline std::string GetRuntimeError(const std::function<void()>& aLoad)
	{
		try
		{
			aLoad();
		}
		catch (const std::runtime_error& error)
		{
			// An error thrown with std::throw_with_nested also derives from nested_exception,
			// which this cast detects.
			EXPECT_NE(dynamic_cast<const std::nested_exception*>(&error), nullptr) << "importer errors are nested";
			return error.what();
		}
		return "(no error)";
	}

	// Takes the bone's name without its namespace prefix. The result refers into aSkeleton, so the
	// skeleton must outlive it.
	inline const FBXImporter::FBXBone& FindBone(const FBXImporter::FBXSkeleton& aSkeleton, const std::string& aShortName)
	{
		const auto found = aSkeleton.boneIndex.find(aShortName);
		EXPECT_NE(found, aSkeleton.boneIndex.end()) << aShortName;
		return aSkeleton.bones.at(found->second);
	}
}
