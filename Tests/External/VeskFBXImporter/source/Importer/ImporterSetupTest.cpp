/*
 * Checks the importer's life cycle, its error messages and its conversion of units and axes. The
 * life cycle tests call InitImporter and DestroyImporter themselves, because they need the
 * importer missing or set up twice, while the fixture-based tests get it ready-made. Loads that
 * should fail go through GetRuntimeError, which turns the exception into a string to compare.
 * Broken input is partly stored as test data and partly written to a temporary folder by the test.
 */
#include "ImporterTestSupport.h"

#include "TemporaryFolder.h"

#include <fstream>
#include <iterator>

namespace
{
	using namespace ImporterTestSupport;

	using LoadCall = std::function<void(const std::string&)>;

	// Both call wrappers drop the loaded result and share one signature, so a table of failures
	// can mix model and animation loads.
	const LoadCall LoadModelCall = [](const std::string& aPath)
	{
		FBXImporter::FBXModel model;
		FBXImporter::LoadModel(aPath, model, false, true);
	};

	const LoadCall LoadAnimationCall = [](const std::string& aPath)
	{
		FBXImporter::FBXAnimation animation;
		FBXImporter::LoadAnimation(aPath, animation);
	};

	// Uses plain TEST, since the fixture would initialise the importer and hide the failure.
	TEST(FBXImporterLifecycle, LoadsBeforeInitialisationNameTheMissingStep)
	{
		const std::string path = DataPath("cube.fbx");
		EXPECT_EQ(GetRuntimeError([&] { LoadModelCall(path); }), "Failed to create the FBX Importer! Did you call InitImporter()?");
		// Finding the text at position 0 makes this a prefix check, so the detail after the colon
		// may vary.
		EXPECT_EQ(GetRuntimeError([&] { LoadAnimationCall(path); }).rfind("Failed to create the FBX Importer! Error was: ", 0), 0u);
	}

	TEST(FBXImporterLifecycle, DestroyTwiceAndInitialiseAgain)
	{
		FBXImporter::InitImporter();
		const FbxIOSettings* settings = FBXImporter::GetInternals().ioSettings;
		ASSERT_NE(settings, nullptr);
		EXPECT_STREQ(settings->GetName(), "VESK");
		// The default passed in is true, so a property that was never set would read as true and
		// fail here.
		EXPECT_FALSE(settings->GetBoolProp("Import|AdvOptGrp|FileFormat|Fbx|Texture", true));
		EXPECT_FALSE(settings->GetBoolProp("Import|AdvOptGrp|FileFormat|Fbx|ExtractEmbeddedData", true));
		EXPECT_EQ(FBXImporter::GetInternals().axisSystem, FbxAxisSystem(FbxAxisSystem::eDirectX));
		// A second initialisation must keep the existing settings object, not replace it.
		FBXImporter::InitImporter();
		EXPECT_EQ(FBXImporter::GetInternals().ioSettings, settings);
		FBXImporter::DestroyImporter();
		// The repeated call must do no harm, and the load further down shows that the importer can
		// be brought back afterwards.
		FBXImporter::DestroyImporter();
		EXPECT_EQ(FBXImporter::GetInternals().manager, nullptr);
		FBXImporter::InitImporter();
		FBXImporter::FBXModel model;
		EXPECT_TRUE(FBXImporter::LoadModel(DataPath("cube.fbx"), model, false, true));
		EXPECT_EQ(model.meshes.size(), 1u);
		FBXImporter::DestroyImporter();
	}

	class FBXImporterErrors : public ImporterTest
	{
	};

	TEST_F(FBXImporterErrors, FailuresCarryTheirMessages)
	{
		TemporaryFolder folder;
		const std::string text = folder.Write("notes.fbx", "just some notes\n").string();
		const std::string missing = (folder.GetPath() / "missing.fbx").string();
		const std::string old = folder.Write("old.fbx", "; FBX 6.1.0 project file\nTakes: {\n Take: \"T\" {\n  Key: \n   0,0,L\n }\n}\n").string();
		// Binary mode keeps the bytes exact; text mode could translate line ends or stop early on
		// some platforms.
		std::ifstream blender(BlenderPath("static_textured.fbx"), std::ios::binary);
		const std::string bytes(std::istreambuf_iterator<char>(blender), {});
		// Half the file keeps a valid start, so the reader gets past recognising the format and
		// fails on a record instead. The byte position expected below belongs to this very file
		// and changes if the fixture is exported again.
		const std::string truncated = folder.Write("truncated.fbx", bytes.substr(0, bytes.size() / 2)).string();

		// The reader stops after the header of the first record that ends past the cut.
		const std::string cutShort = "a record's end offset lies outside its parent (at byte 13598)";
		struct Case
		{
			std::string path;
			LoadCall load;
			std::string expectedStart;
		};
		const Case cases[] = {
			{ missing, LoadModelCall, "The file does not exist." },
			{ missing, LoadAnimationCall, "The file does not exist." },
			{ folder.GetPath().string(), LoadModelCall, "The path is a directory." },
			{ folder.GetPath().string(), LoadAnimationCall, "The path is a directory." },
			{ text, LoadModelCall, "The file is not an FBX file." },
			{ text, LoadAnimationCall, "The file is not an FBX file." },
			{ old, LoadAnimationCall, "FBX version 6100 is not supported (only 7.x files can be read)." },
			{ truncated, LoadModelCall, "Failed to import the model. The file is corrupt: " + cutShort },
			{ truncated, LoadAnimationCall, "Failed to import the animation. The file is corrupt: " + cutShort },
			{ DataPath("no_uv.fbx"), LoadModelCall, "Cannot load FBX file! No UV layers are present in the file." },
			{ DataPath("duplicate_bones.fbx"), LoadModelCall, "Found more than one bone with the same name [Other:Hip]!" },
			{ DataPath("cube.fbx"), LoadAnimationCall, "The file [" + DataPath("cube.fbx") + "] has no skeleton!" },
			{ DataPath("bones_only.fbx"), LoadAnimationCall, "The file [" + DataPath("bones_only.fbx") + "] has no animation stack!" },
		};
		for (const Case& failure : cases)
		{
			const std::string message = GetRuntimeError([&] { failure.load(failure.path); });
			// Only the start is compared, and the full message is printed on a mismatch.
			EXPECT_EQ(message.rfind(failure.expectedStart, 0), 0u) << "got: " << message;
		}
	}

	// Each case patches the stop time of a valid clip. The original stop is frame 40 at 30 frames
	// per second. A stop of 0 lies before the take's start at frame 10, and the large value is
	// about 333333 seconds, or some ten million frames.
	TEST_F(FBXImporterErrors, UnusableTakesAreRefused)
	{
		std::ifstream source(DataPath("skeleton.fbx"));
		const std::string text(std::istreambuf_iterator<char>(source), {});
		const std::string stop = "P: \"LocalStop\", \"KTime\", \"Time\", \"\",61581544000";
		// Without this check a changed fixture would make the replace below throw on a position
		// that was not found.
		ASSERT_NE(text.find(stop), std::string::npos);
		struct Case
		{
			const char* stopTicks;
			const char* reason;
		};
		const Case cases[] = { { "0", "has no usable animation time span!" },
			{ "15395386000000000", "has more animation frames than a clip can hold!" } };
		TemporaryFolder folder;
		for (const Case& test : cases)
		{
			// A fresh copy for each case, because the first replacement removes the text that the
			// second one searches for.
			std::string changed = text;
			changed.replace(changed.find(stop), stop.size(), "P: \"LocalStop\", \"KTime\", \"Time\", \"\"," + std::string(test.stopTicks));
			const std::string path = folder.Write("take.fbx", changed).string();
			const std::string message = GetRuntimeError([&] { LoadAnimationCall(path); });
			EXPECT_EQ(message, "The file [" + path + "] " + test.reason);
		}
	}

	// GetRuntimeError cannot serve here, as it catches only runtime errors and this failure must
	// be of another type.
	TEST_F(FBXImporterErrors, InvalidReferenceModeIsAPlainExceptionAndLeavesTheModelUntouched)
	{
		FBXImporter::FBXModel model;
		// A marker value: if the loader wrote to the model before it threw, the name would no
		// longer be there at the end.
		model.name = "before";
		try
		{
			FBXImporter::LoadModel(DataPath("invalid_reference.fbx"), model, false, true);
			FAIL() << "no exception";
		}
		catch (const std::runtime_error&)
		{
			FAIL() << "thrown as a runtime error";
		}
		catch (const std::exception& error)
		{
			EXPECT_STREQ(error.what(), "Invalid Reference Mode!");
		}
		EXPECT_EQ(model.name, "before");
		EXPECT_TRUE(model.meshes.empty());
	}

	TEST_F(FBXImporterErrors, EachLoadReleasesItsSceneEvenWhenItThrows)
	{
		for (int i = 0; i < 3; ++i)
		{
			// The message is checked elsewhere; the helper is used to catch the exception so that
			// the loop goes on.
			GetRuntimeError([] { LoadModelCall(DataPath("duplicate_bones.fbx")); });
			LoadModelCall(DataPath("cube.fbx"));
		}
		// The IO settings remain; no importer or scene outlives its load.
		EXPECT_EQ(FBXImporter::GetInternals().manager->GetObjectCount(), 1);
	}

	TEST(FBXImporterConvertMatrix, KeepsTheTranslationInRowFour)
	{
		// With no rotation and unit scale only the translation is left, and it lands in elements
		// 13 to 15 of the row-by-row list.
		const Vesk::Matrix4x4 matrix = FBXImporter::ConvertMatrix(FbxAMatrix(FbxVector4(1.0, 2.0, 3.0), FbxVector4(0.0, 0.0, 0.0), FbxVector4(1.0, 1.0, 1.0)));
		EXPECT_EQ(matrix, (Vesk::Matrix4x4{ 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1 }));
	}

	class FBXImporterUnits : public ImporterTest
	{
	};

	// Models and clips authored in metres arrive in centimetres, so a clip moves its model as far
	// as it was meant to.
	TEST_F(FBXImporterUnits, MetreFilesAreConvertedForModelsAndClips)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("metres.fbx"));
		ASSERT_EQ(model.meshes.size(), 1u);
		EXPECT_FLOAT_EQ(model.meshes[0].box.max[0], 100.0f);
		// The inverse bind pose holds its translation in column four, so the bone's height of 100
		// appears as -100 at (2, 4). The clip's transforms below hold theirs in row four, at (4,
		// 2).
		EXPECT_FLOAT_EQ(model.skeleton.bones[0].bindPoseInverse(2, 4), -100.0f);

		const FBXImporter::FBXAnimation animation = LoadAnimation(DataPath("metres.fbx"));
		ASSERT_EQ(animation.frameCount, 11u);
		const Vesk::Matrix4x4& last = animation.frames.back().localTransforms.at("Root");
		EXPECT_NEAR(last(4, 1), 200.0f, 1e-3f);
		EXPECT_NEAR(last(4, 2), 100.0f, 1e-3f);
	}

	// Files are turned into the engine's left-handed Y-up axes: a right-handed file's +Z flips.
	TEST_F(FBXImporterUnits, AxesAreTurnedIntoTheEngineFrame)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("metres.fbx"));
		const auto& vertices = model.meshes.at(0).vertices;
		ASSERT_EQ(vertices.size(), 3u);
		EXPECT_NEAR(vertices[2].position[2], 100.0f, 1e-3f);
		EXPECT_NEAR(vertices[2].normal[2], -1.0f, 1e-6f);
	}
}
