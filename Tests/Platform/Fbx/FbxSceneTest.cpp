#include "FbxTestSupport.h"

#include "Platform/Fbx/FbxTransformChain.h"
#include "TemporaryFolder.h"

#include <string>

namespace
{
	using namespace FbxTestSupport;

	constexpr const char* Triangle = R"(
	Geometry: 10, "Geometry::Tri", "Mesh" {
		Vertices: *9 {
			a: 0,0,0,1,0,0,0,1,0
		}
		PolygonVertexIndex: *3 {
			a: 0,1,-3
		}
	}
	Model: 20, "Model::Tri", "Mesh" {
	}
)";

	std::string MakeFile(const std::string& aSettings, const std::string& anObjects, const std::string& aConnections)
	{
		return "; FBX 7.4.0 project file\nGlobalSettings: {\n Properties70: {\n" + aSettings + "}\n}\nObjects: {\n" + anObjects +
			"}\nConnections: {\n" + aConnections + "}\n";
	}

	class FbxSceneFromText : public testing::Test
	{
	protected:
		// Imports the text as a file; false with the reason in GetError when the scene is refused.
		bool Load(const std::string& aText)
		{
			return myFile.Load(myFolder.Write("scene.fbx", aText).string());
		}

		TemporaryFolder myFolder;
		ImportedFile myFile;
	};

	TEST_F(FbxSceneFromText, BrokenContentIsRefusedWithItsReason)
	{
		const std::string skin = R"(
	Deformer: 30, "Deformer::Skin", "Skin" {
	}
	Model: 50, "Model::Bone", "LimbNode" {
	}
)";
		const std::string skinConnections = "C: \"OO\",20,0\nC: \"OO\",10,20\nC: \"OO\",30,10\nC: \"OO\",40,30\nC: \"OO\",50,40\n";
		const auto cluster = [](const std::string& aBody) { return "\tDeformer: 40, \"SubDeformer::C\", \"Cluster\" {\n" + aBody + "\t}\n"; };
		const auto geometry = [](const std::string& aBody)
		{
			return "\tGeometry: 10, \"Geometry::Tri\", \"Mesh\" {\n\t\tVertices: *9 {\n a: 0,0,0,1,0,0,0,1,0\n}\n\t\tPolygonVertexIndex: *3 {\n a: 0,1,-3\n}\n" +
				aBody + "\t}\n\tModel: 20, \"Model::Tri\", \"Mesh\" {\n\t}\n";
		};
		const auto curve = [](const std::string& aTimes)
		{
			return "\tAnimationCurve: 60, \"AnimCurve::\", \"\" {\n KeyTime: *2 {\n a: " + aTimes + "\n}\n KeyValueFloat: *2 {\n a: 0,1\n}\n}\n";
		};
		struct Case
		{
			const char* what;
			std::string text;
			const char* reason;
		};
		const Case cases[] = {
			{ "corner past the control points",
				MakeFile("", "\tGeometry: 10, \"Geometry::Tri\", \"Mesh\" {\n Vertices: *9 {\n a: 0,0,0,1,0,0,0,1,0\n}\n PolygonVertexIndex: *3 {\n a: 0,1,-4\n}\n}\n", ""),
				"polygon vertex 3 is past the 3 control points" },
			{ "UV index past the UVs",
				MakeFile("", geometry("LayerElementUV: 0 {\n MappingInformationType: \"ByPolygonVertex\"\n ReferenceInformationType: \"IndexToDirect\"\n UV: *2 {\n a: 0,0\n}\n UVIndex: *3 {\n a: 0,0,1\n}\n}\n"), ""),
				"index 1 lies outside its 1 values" },
			{ "too few normals",
				MakeFile("", geometry("LayerElementNormal: 0 {\n MappingInformationType: \"ByPolygonVertex\"\n ReferenceInformationType: \"Direct\"\n Normals: *3 {\n a: 0,0,1\n}\n}\n"), ""),
				"value array holds 1 entries where its mapping needs 3" },
			{ "unknown reference mode",
				MakeFile("", geometry("LayerElementNormal: 0 {\n MappingInformationType: \"ByPolygonVertex\"\n ReferenceInformationType: \"Sideways\"\n}\n"), ""),
				"unknown reference mode" },
			{ "cluster past the control points", MakeFile("", std::string(Triangle) + skin + cluster(" Indexes: *1 {\n a: 5\n}\n Weights: *1 {\n a: 1\n}\n"), skinConnections),
				"names control point 5 of a mesh with 3" },
			{ "cluster without a weight per index", MakeFile("", std::string(Triangle) + skin + cluster(" Indexes: *2 {\n a: 0,1\n}\n Weights: *1 {\n a: 1\n}\n"), skinConnections),
				"has 2 indices but 1 weights" },
			{ "short cluster matrix", MakeFile("", std::string(Triangle) + skin + cluster(" Transform: *4 {\n a: 1,0,0,1\n}\n"), skinConnections), "does not hold 16 values" },
			{ "curve keys out of order", MakeFile("", curve("100,50"), ""), "keys out of time order" },
			{ "curve without a value per key", MakeFile("", "\tAnimationCurve: 60, \"AnimCurve::\", \"\" {\n KeyTime: *1 {\n a: 1\n}\n}\n", ""), "1 key times but 0 values" },
			{ "two objects with one id", MakeFile("", std::string(Triangle) + "\tModel: 20, \"Model::Again\", \"Null\" {\n\t}\n", ""), "share the id 20" },
			{ "object with the root's id", MakeFile("", "\tModel: 0, \"Model::Zero\", \"Null\" {\n\t}\n", ""), "belongs to the root" },
			{ "two axes on one", MakeFile("P: \"UpAxis\", \"int\", \"Integer\", \"\",2\n", "", ""), "no valid axis system" },
			{ "zero unit", MakeFile("P: \"UnitScaleFactor\", \"double\", \"Number\", \"\",0\n", "", ""), "not a positive length" },
			{ "odd frame rate",
				MakeFile("P: \"TimeMode\", \"enum\", \"\", \"\",14\nP: \"CustomFrameRate\", \"double\", \"Number\", \"\",17\n", "", ""),
				"not one of the standard rates" },
		};
		for (const Case& test : cases)
		{
			EXPECT_FALSE(Load(test.text)) << test.what;
			EXPECT_NE(myFile.GetError().find(test.reason), std::string::npos) << test.what << ": " << myFile.GetError();
		}
	}

	// A parent loop (A under B under A) and a node that is its own parent never reach the root:
	// they are left out of the tree and out of name lookups, and nothing walks them forever.
	TEST_F(FbxSceneFromText, ConnectionCyclesStayOutOfTheTree)
	{
		const std::string objects = "\tModel: 1, \"Model::A\", \"Null\" {\n\t}\n\tModel: 2, \"Model::B\", \"Null\" {\n\t}\n"
									"\tModel: 3, \"Model::C\", \"Null\" {\n\t}\n\tModel: 4, \"Model::D\", \"LimbNode\" {\n\t}\n";
		const std::string connections = "C: \"OO\",1,2\nC: \"OO\",2,1\nC: \"OO\",1,0\nC: \"OO\",3,0\nC: \"OO\",4,4\nC: \"OO\",4,0\n";
		ASSERT_TRUE(Load(MakeFile("", objects, connections))) << myFile.GetError();
		FbxNode* root = myFile.GetScene().GetRootNode();
		ASSERT_EQ(root->GetChildCount(), 1);
		EXPECT_STREQ(root->GetChild(0)->GetName(), "C");
		EXPECT_EQ(myFile.GetScene().FindNodeByName("A"), nullptr);
		EXPECT_EQ(myFile.GetScene().FindNodeByName("D"), nullptr);
	}

	// Files leave out property values that equal their object type's template.
	TEST_F(FbxSceneFromText, LeftOutValuesComeFromTheTypeTemplate)
	{
		const std::string text = "; FBX 7.4.0 project file\nDefinitions: {\n ObjectType: \"Model\" {\n  PropertyTemplate: \"FbxNode\" {\n"
								 "   Properties70: {\n    P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",1,2,3\n   }\n  }\n }\n}\n"
								 "Objects: {\n Model: 1, \"Model::Plain\", \"Null\" {\n }\n Model: 2, \"Model::Moved\", \"Null\" {\n"
								 "  Properties70: {\n   P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",4,5,6\n  }\n }\n}\n"
								 "Connections: {\n C: \"OO\",1,0\n C: \"OO\",2,0\n}\n";
		ASSERT_TRUE(Load(text)) << myFile.GetError();
		EXPECT_EQ(myFile.GetNode("Plain").EvaluateLocalTransform().GetT(), FbxVector4(1, 2, 3));
		EXPECT_EQ(myFile.GetNode("Moved").EvaluateLocalTransform().GetT(), FbxVector4(4, 5, 6));
	}

	TEST_F(FbxSceneFromText, TreesDeeperThanTheLimitAreRefused)
	{
		std::string objects;
		std::string connections;
		for (int depth = 1; depth <= 300; ++depth)
		{
			objects += "\tModel: " + std::to_string(depth) + ", \"Model::N" + std::to_string(depth) + "\", \"Null\" {\n\t}\n";
			connections += "C: \"OO\"," + std::to_string(depth) + "," + std::to_string(depth - 1) + "\n";
		}
		EXPECT_FALSE(Load(MakeFile("", objects, connections)));
		EXPECT_NE(myFile.GetError().find("deeper than 256"), std::string::npos) << myFile.GetError();
	}

	TEST(FbxTransformChain, EachStepPlacesAPointAsTheChainOrders)
	{
		struct Case
		{
			const char* what;
			void (*setUp)(Platform::FbxNodeTransform&);
			FbxVector4 point;
			FbxVector4 expected;
		};
		const Case cases[] = {
			{ "translation", [](Platform::FbxNodeTransform& t) { t.translation = FbxVector4(1, 2, 3); }, { 1, 0, 0 }, { 2, 2, 3 } },
			{ "rotation about Z", [](Platform::FbxNodeTransform& t) { t.rotation = FbxVector4(0, 0, 90); }, { 1, 0, 0 }, { 0, 1, 0 } },
			{ "XYZ turns about X first",
				[](Platform::FbxNodeTransform& t) { t.rotation = FbxVector4(90, 0, 90); }, { 0, 0, 1 }, { 1, 0, 0 } },
			{ "ZYX turns about Z first",
				[](Platform::FbxNodeTransform& t)
				{
					t.rotation = FbxVector4(90, 0, 90);
					t.rotationOrder = Platform::FbxRotationOrder::ZYX;
				},
				{ 0, 0, 1 }, { 0, -1, 0 } },
			{ "rotation about its pivot",
				[](Platform::FbxNodeTransform& t)
				{
					t.rotation = FbxVector4(0, 0, 90);
					t.rotationPivot = FbxVector4(1, 0, 0);
				},
				{ 2, 0, 0 }, { 1, 1, 0 } },
			{ "scaling about its pivot",
				[](Platform::FbxNodeTransform& t)
				{
					t.scaling = FbxVector4(2, 3, 4);
					t.scalingPivot = FbxVector4(1, 1, 1);
				},
				{ 2, 2, 2 }, { 3, 4, 5 } },
			{ "pre-rotation after the rotation",
				[](Platform::FbxNodeTransform& t)
				{
					t.rotation = FbxVector4(90, 0, 0);
					t.preRotation = FbxVector4(0, 0, 90);
				},
				{ 0, 0, 1 }, { 1, 0, 0 } },
			{ "post-rotation undone before the rotation",
				[](Platform::FbxNodeTransform& t) { t.postRotation = FbxVector4(0, 0, 90); }, { 1, 0, 0 }, { 0, -1, 0 } },
			{ "rotation and scaling offsets",
				[](Platform::FbxNodeTransform& t)
				{
					t.rotationOffset = FbxVector4(0, 5, 0);
					t.scalingOffset = FbxVector4(0, 0, 7);
				},
				{ 0, 0, 0 }, { 0, 5, 7 } },
		};
		for (const Case& test : cases)
		{
			Platform::FbxNodeTransform transform;
			test.setUp(transform);
			const FbxAMatrix local = Platform::ComputeLocalTransform(transform, transform.translation, transform.rotation, transform.scaling);
			const FbxVector4 moved = local.MultT(test.point);
			for (int axis = 0; axis < 3; ++axis)
			{
				EXPECT_NEAR(moved[axis], test.expected[axis], 1e-9) << test.what << " axis " << axis;
			}
		}
	}

	TEST(FbxAxisSystem, ConversionsMapEachFileAxisOntoTheEngineFrame)
	{
		struct Case
		{
			FbxAxisSystem::EPreDefinedAxisSystem from;
			FbxVector4 direction;
			FbxVector4 expected;
		};
		const Case cases[] = {
			{ FbxAxisSystem::eMayaZUp, { 0, 0, 1 }, { 0, 1, 0 } },
			{ FbxAxisSystem::eMayaZUp, { 0, 1, 0 }, { 0, 0, 1 } },
			{ FbxAxisSystem::eMayaZUp, { 1, 0, 0 }, { 1, 0, 0 } },
			{ FbxAxisSystem::eOpenGL, { 0, 0, 1 }, { 0, 0, -1 } },
			{ FbxAxisSystem::eOpenGL, { 0, 1, 0 }, { 0, 1, 0 } },
			{ FbxAxisSystem::eDirectX, { 0, 0, 1 }, { 0, 0, 1 } },
		};
		for (const Case& test : cases)
		{
			const FbxVector4 converted = FbxAxisSystem(test.from).GetConversionTo(FbxAxisSystem::eDirectX).MultR(test.direction);
			for (int axis = 0; axis < 3; ++axis)
			{
				EXPECT_NEAR(converted[axis], test.expected[axis], 1e-12) << test.from << " axis " << axis;
			}
		}
	}

	TEST(FbxGeometryConverter, TriangulationCarriesLayerEntriesAlong)
	{
		ImportedFile file;
		ASSERT_TRUE(file.Load(std::string(TARNWICK_TEST_DATA) + "/External/VeskFBXImporter/Data/layers.fbx")) << file.GetError();
		ASSERT_TRUE(FbxGeometryConverter(nullptr).Triangulate(&file.GetScene(), true));
		const FbxMesh& mesh = *file.GetNode("Quad").GetMesh();
		ASSERT_EQ(mesh.GetPolygonCount(), 3);
		const int corners[9] = { 0, 1, 2, 0, 2, 3, 1, 4, 2 };
		for (int i = 0; i < 9; ++i)
		{
			EXPECT_EQ(mesh.GetPolygonVertex(i / 3, i % 3), corners[i]) << i;
		}
		EXPECT_EQ(mesh.GetElementUV(1)->GetIndexArray().GetValues(), (std::vector<int>{ 2, 1, 0, 2, 0, 1, 0, 1, 2 }));
		EXPECT_DOUBLE_EQ(mesh.GetElementUV(3)->GetDirectArray().GetAt(5)[0], 0.375);
		const auto& faces = mesh.GetElementVertexColor(3)->GetDirectArray();
		ASSERT_EQ(faces.GetCount(), 3);
		EXPECT_EQ(faces.GetAt(1), faces.GetAt(0));
		EXPECT_DOUBLE_EQ(faces.GetAt(2).mRed, 1.0);
	}
}
