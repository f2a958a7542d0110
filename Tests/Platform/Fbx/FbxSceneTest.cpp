/*
 * Feeds small ASCII FBX texts through the importer and checks the resulting scene or the reason
 * for refusal. It also tests the local transform chain, axis conversion and triangulation. The
 * text tests build a file from string pieces, write it to a temporary folder, load it through the
 * shared fixture, then inspect the scene or the error text. The transform and axis tests need no
 * file, and one triangulation test reads a stored one. The polygon tests at the end work out area
 * and facing from the loaded control points before triangulating, because the converter changes
 * the mesh in place.
 */
#include "FbxTestSupport.h"

#include "Platform/Fbx/FbxTransformChain.h"
#include "TemporaryFolder.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace
{
	using namespace FbxTestSupport;

	// A negative index closes a polygon and encodes its corner as -index - 1, so 0,1,-3 is the
	// triangle 0,1,2. The ids 10 and 20 matter: the connection strings and the duplicate id case
	// below refer to them.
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

	// aSettings lands inside the Properties70 block of GlobalSettings, so it takes bare P lines.
	// Further top-level sections, such as Definitions or Takes, can be appended to the result
	// because every brace is closed.
	std::string MakeFile(const std::string& aSettings, const std::string& anObjects, const std::string& aConnections)
	{
		return "; FBX 7.4.0 project file\nGlobalSettings: {\n Properties70: {\n" + aSettings + "}\n}\nObjects: {\n" + anObjects +
			"}\nConnections: {\n" + aConnections + "}\n";
	}

	// The fatal assertion leaves only this helper, which is enough to keep the null take from
	// being dereferenced. The calling test carries on.
	void ExpectTakeSpan(const FbxScene& aScene, std::int64_t aStart, std::int64_t aStop)
	{
		const FbxTakeInfo* take = aScene.GetTakeInfo("Take 001");
		ASSERT_NE(take, nullptr);
		EXPECT_EQ(take->mLocalTimeSpan.GetStart().Get(), aStart);
		EXPECT_EQ(take->mLocalTimeSpan.GetStop().Get(), aStop);
	}

	// Tests may call Load repeatedly on one fixture. Each call replaces the scene and the error
	// text in myFile, so results have to be checked before the next call. Members are destroyed in
	// reverse order, so the imported file goes before the folder it was read from.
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
		// The skin and its bone are kept apart from the cluster, so that each case can supply a
		// differently broken cluster body.
		const std::string skin = R"(
	Deformer: 30, "Deformer::Skin", "Skin" {
	}
	Model: 50, "Model::Bone", "LimbNode" {
	}
)";
		// Each OO line names the child first and the parent second: mesh node 20 under the root 0,
		// geometry 10 under the node, skin 30 under the geometry, cluster 40 under the skin and
		// bone 50 under the cluster. The cluster thereby reaches a mesh with 3 control points to
		// be checked against.
		const std::string skinConnections = "C: \"OO\",20,0\nC: \"OO\",10,20\nC: \"OO\",30,10\nC: \"OO\",40,30\nC: \"OO\",50,40\n";
		const auto cluster = [](const std::string& aBody) { return "\tDeformer: 40, \"SubDeformer::C\", \"Cluster\" {\n" + aBody + "\t}\n"; };
		// The same triangle as above, with its Geometry block left open until aBody is in, so a
		// layer element becomes a child of the geometry.
		const auto geometry = [](const std::string& aBody)
		{
			return "\tGeometry: 10, \"Geometry::Tri\", \"Mesh\" {\n\t\tVertices: *9 {\n a: 0,0,0,1,0,0,0,1,0\n}\n\t\tPolygonVertexIndex: *3 {\n a: 0,1,-3\n}\n" +
				aBody + "\t}\n\tModel: 20, \"Model::Tri\", \"Mesh\" {\n\t}\n";
		};
		// Two keys and two values are fixed here, so only the times in aTimes can be at fault.
		const auto curve = [](const std::string& aTimes)
		{
			return "\tAnimationCurve: 60, \"AnimCurve::\", \"\" {\n KeyTime: *2 {\n a: " + aTimes + "\n}\n KeyValueFloat: *2 {\n a: 0,1\n}\n}\n";
		};
		struct Case
		{
			const char* what;
			std::string text;
			// A fragment that has to occur somewhere in the error text, not the whole message.
			const char* reason;
		};
		// Each text has one defect, so the reason can be tied to it. The corner -4 decodes to 3,
		// one past the control points 0 to 2. Two UV numbers make a single UV pair, so index 1 is
		// already outside. Three normal numbers make one normal, while a triangle mapped by
		// polygon vertex needs three. In the duplicate id case the second model reuses the 20 of
		// the triangle's node.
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
		// Non-fatal checks let the remaining cases run after a failure. Reusing one fixture also
		// shows that a refused file does not spoil the next load.
		for (const Case& test : cases)
		{
			EXPECT_FALSE(Load(test.text)) << test.what;
			EXPECT_NE(myFile.GetError().find(test.reason), std::string::npos) << test.what << ": " << myFile.GetError();
		}
	}

	// What other exporters write differently from Blender still loads, with its meaning.
	TEST_F(FbxSceneFromText, FilesOfOtherExportersLoad)
	{
		// The template gives the stack a start and stop of 0. A stack without a span of its own
		// must still get its take's times rather than these zeros.
		const std::string stackTemplate = "Definitions: {\n ObjectType: \"AnimationStack\" {\n  PropertyTemplate: \"FbxAnimStack\" {\n"
										  "   Properties70: {\n    P: \"LocalStart\", \"KTime\", \"Time\", \"\",0\n"
										  "    P: \"LocalStop\", \"KTime\", \"Time\", \"\",0\n   }\n  }\n }\n}\n";
		const std::string stack = "\tAnimationStack: 80, \"AnimStack::Take 001\", \"\" {\n\t}\n";
		// The wanted take is listed second. Matching by position instead of by name would yield
		// the span 5 to 6 and fail.
		const std::string takes = "Takes: {\n Current: \"Take 001\"\n Take: \"Take 002\" {\n  LocalTime: 5,6\n }\n"
								  " Take: \"Take 001\" {\n  FileName: \"Take_001.tak\"\n  LocalTime: 1924423250,46186158000\n }\n}\n";
		struct Case
		{
			const char* what;
			std::string text;
			// Runs only after a successful load, on the scene of that load.
			std::function<void(FbxScene&)> check;
		};
		// The embedded content has an empty first value and continues with a string on the next
		// line. The connection that puts Tri under the root comes after it in the file, so finding
		// the node shows that parsing got past the content. The last two cases set the order of
		// precedence: the take's span fills in for a stack without one, but a stack's own 7 to 8
		// wins over the take.
		const Case cases[] = {
			{ "default time mode with the custom rate unset",
				MakeFile("P: \"TimeMode\", \"enum\", \"\", \"\",0\nP: \"CustomFrameRate\", \"double\", \"Number\", \"\",-1\n", Triangle, ""),
				[](FbxScene& aScene) { EXPECT_EQ(FbxTime::GetFrameRate(aScene.GetGlobalSettings().GetTimeMode()), 30.0); } },
			{ "embedded content",
				MakeFile("", std::string(Triangle) + "\tVideo: 70, \"Video::Tex\", \"Clip\" {\n\t\tContent: , \n\t\t\"iVBORw0KGgo=\"\n\t}\n",
					"C: \"OO\",20,0\n"),
				[](FbxScene& aScene) { EXPECT_NE(aScene.FindNodeByName("Tri"), nullptr); } },
			{ "stack spanned by its take", MakeFile("", stack, "") + stackTemplate + takes,
				[](FbxScene& aScene) { ExpectTakeSpan(aScene, 1924423250, 46186158000); } },
			{ "stack with its own span",
				MakeFile("", "\tAnimationStack: 80, \"AnimStack::Take 001\", \"\" {\n\t\tProperties70: {\n P: \"LocalStart\", \"KTime\", \"Time\", \"\",7\n"
								 " P: \"LocalStop\", \"KTime\", \"Time\", \"\",8\n\t\t}\n\t}\n", "") +
					stackTemplate + takes,
				[](FbxScene& aScene) { ExpectTakeSpan(aScene, 7, 8); } },
		};
		for (const Case& test : cases)
		{
			// The check callbacks do not know which case they serve, so the trace adds its name to
			// any failure inside them.
			SCOPED_TRACE(test.what);
			if (Load(test.text))
			{
				test.check(myFile.GetScene());
			}
			else
			{
				ADD_FAILURE() << myFile.GetError();
			}
		}
	}

	// A parent loop (A under B under A) and a node that is its own parent never reach the root:
	// they are left out of the tree and out of name lookups, and nothing walks them forever.
	TEST_F(FbxSceneFromText, ConnectionCyclesStayOutOfTheTree)
	{
		const std::string objects = "\tModel: 1, \"Model::A\", \"Null\" {\n\t}\n\tModel: 2, \"Model::B\", \"Null\" {\n\t}\n"
									"\tModel: 3, \"Model::C\", \"Null\" {\n\t}\n\tModel: 4, \"Model::D\", \"LimbNode\" {\n\t}\n";
		// Node 1 is placed under 2 and 2 under 1, and 4 under itself. Both 1 and 4 also have a
		// later link to the root 0, and even that must not bring them into the tree. Only 3 has a
		// plain path to the root.
		const std::string connections = "C: \"OO\",1,2\nC: \"OO\",2,1\nC: \"OO\",1,0\nC: \"OO\",3,0\nC: \"OO\",4,4\nC: \"OO\",4,0\n";
		ASSERT_TRUE(Load(MakeFile("", objects, connections))) << myFile.GetError();
		FbxNode* root = myFile.GetScene().GetRootNode();
		// Fatal, because the next line needs a first child. The count also covers B, which has no
		// name lookup of its own below.
		ASSERT_EQ(root->GetChildCount(), 1);
		EXPECT_STREQ(root->GetChild(0)->GetName(), "C");
		EXPECT_EQ(myFile.GetScene().FindNodeByName("A"), nullptr);
		EXPECT_EQ(myFile.GetScene().FindNodeByName("D"), nullptr);
	}

	// Files leave out property values that equal their object type's template.
	TEST_F(FbxSceneFromText, LeftOutValuesComeFromTheTypeTemplate)
	{
		// Both models have the same type, but only Moved writes a translation. Plain must
		// therefore read 1,2,3 from the template, while Moved keeps its own 4,5,6.
		const std::string text = "; FBX 7.4.0 project file\nDefinitions: {\n ObjectType: \"Model\" {\n  PropertyTemplate: \"FbxNode\" {\n"
								 "   Properties70: {\n    P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",1,2,3\n   }\n  }\n }\n}\n"
								 "Objects: {\n Model: 1, \"Model::Plain\", \"Null\" {\n }\n Model: 2, \"Model::Moved\", \"Null\" {\n"
								 "  Properties70: {\n   P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",4,5,6\n  }\n }\n}\n"
								 "Connections: {\n C: \"OO\",1,0\n C: \"OO\",2,0\n}\n";
		ASSERT_TRUE(Load(text)) << myFile.GetError();
		EXPECT_EQ(myFile.GetNode("Plain").EvaluateLocalTransform().GetT(), FbxVector4(1, 2, 3));
		EXPECT_EQ(myFile.GetNode("Moved").EvaluateLocalTransform().GetT(), FbxVector4(4, 5, 6));
	}

	// Builds a single chain in which node N has node N - 1 as its parent and node 1 hangs from the
	// root id 0. Its 300 levels exceed the limit of 256 named in the error.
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

	// Moves one point through the composed matrix for each part of the chain. The cases set only
	// the fields they are about and leave the others at their defaults, so a wrong result points
	// to one step or to the order of two.
	TEST(FbxTransformChain, EachStepPlacesAPointAsTheChainOrders)
	{
		struct Case
		{
			const char* what;
			// A plain function pointer is enough because the lambdas capture nothing.
			void (*setUp)(Platform::FbxNodeTransform&);
			FbxVector4 point;
			FbxVector4 expected;
		};
		// The points are chosen so that a swapped order gives another answer. With 90 degrees
		// about X and Z, XYZ takes 0,0,1 to 0,-1,0 and then to 1,0,0; ZYX leaves it alone in the Z
		// turn and ends at 0,-1,0. For the rotation pivot, 2,0,0 less the pivot is 1,0,0, turns to
		// 0,1,0, and adding the pivot back gives 1,1,0. For the scaling pivot, 2,2,2 becomes
		// 1,1,1, scales to 2,3,4 and returns as 3,4,5.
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
			// A new transform for each case keeps settings from leaking into the next one.
			Platform::FbxNodeTransform transform;
			test.setUp(transform);
			// Translation, rotation and scaling are separate arguments beside the transform; here
			// they are simply the transform's own values.
			const FbxAMatrix local = Platform::ComputeLocalTransform(transform, transform.translation, transform.rotation, transform.scaling);
			const FbxVector4 moved = local.MultT(test.point);
			for (int axis = 0; axis < 3; ++axis)
			{
				EXPECT_NEAR(moved[axis], test.expected[axis], 1e-9) << test.what << " axis " << axis;
			}
		}
	}

	// Each row follows one axis direction into the DirectX frame. From the Z-up system, Y and Z
	// trade places; from OpenGL, Z changes sign. Both are mirrorings, which a pure rotation could
	// not reproduce. DirectX to itself must change nothing.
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
		// The quad 0,1,2,3 splits into 0,1,2 and 0,2,3, followed by the triangle 1,4,2. Corner i
		// of this flat list is corner i % 3 of triangle i / 3.
		const int corners[9] = { 0, 1, 2, 0, 2, 3, 1, 4, 2 };
		for (int i = 0; i < 9; ++i)
		{
			EXPECT_EQ(mesh.GetPolygonVertex(i / 3, i % 3), corners[i]) << i;
		}
		// Indices must follow their corners through the split. The quad's 2,1,0,1 turns into 2,1,0
		// and 2,0,1, repeating the entries of the shared corners 0 and 2, and the triangle's 0,1,2
		// comes after them.
		EXPECT_EQ(mesh.GetElementUV(1)->GetIndexArray().GetValues(), (std::vector<int>{ 2, 1, 0, 2, 0, 1, 0, 1, 2 }));
		EXPECT_DOUBLE_EQ(mesh.GetElementUV(3)->GetDirectArray().GetAt(5)[0], 0.375);
		// One colour per face: both halves of the quad must repeat its colour, and the third entry
		// belongs to the original triangle.
		const auto& faces = mesh.GetElementVertexColor(3)->GetDirectArray();
		ASSERT_EQ(faces.GetCount(), 3);
		EXPECT_EQ(faces.GetAt(1), faces.GetAt(0));
		EXPECT_DOUBLE_EQ(faces.GetAt(2).mRed, 1.0);
	}

	FbxVector4 Cross(const FbxVector4& aFirst, const FbxVector4& aSecond)
	{
		return FbxVector4(aFirst[1] * aSecond[2] - aFirst[2] * aSecond[1], aFirst[2] * aSecond[0] - aFirst[0] * aSecond[2],
			aFirst[0] * aSecond[1] - aFirst[1] * aSecond[0], 0.0);
	}

	// Leaves out the fourth component, so it does not matter what w the vectors carry.
	double Dot(const FbxVector4& aFirst, const FbxVector4& aSecond)
	{
		return aFirst[0] * aSecond[0] + aFirst[1] * aSecond[1] + aFirst[2] * aSecond[2];
	}

	FbxVector4 Minus(const FbxVector4& aFirst, const FbxVector4& aSecond)
	{
		return FbxVector4(aFirst[0] - aSecond[0], aFirst[1] - aSecond[1], aFirst[2] - aSecond[2], 0.0);
	}

	// Twice the area, along the side the polygon faces.
	FbxVector4 AreaNormal(const std::vector<FbxVector4>& aCorners)
	{
		// Sums the cross products of a fan from the first corner. They are signed, so parts of the
		// fan outside a concave outline cancel. For the arrow below they are -4, 10, 14, -4 and 8,
		// which add up to 24, twice its area of 12.
		FbxVector4 sum(0, 0, 0, 0);
		for (std::size_t i = 1; i + 1 < aCorners.size(); ++i)
		{
			const FbxVector4 part = Cross(Minus(aCorners[i], aCorners[0]), Minus(aCorners[i + 1], aCorners[0]));
			sum = FbxVector4(sum[0] + part[0], sum[1] + part[1], sum[2] + part[2], 0.0);
		}
		return sum;
	}

	// One polygon from an outline in a tilted plane, so that no axis lies in it.
	std::string MakePolygonFile(const std::vector<std::array<double, 2>>& anOutline)
	{
		std::string vertices;
		std::string indices;
		for (std::size_t i = 0; i < anOutline.size(); ++i)
		{
			const auto [x, y] = anOutline[i];
			// Since 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, the tilt
			// keeps lengths and areas. The constant 5 moves the plane off the origin.
			// std::to_string writes six decimals, so the loaded corners can differ slightly from
			// the outline.
			vertices += (i > 0 ? "," : "") + std::to_string(0.6 * x) + "," + std::to_string(y) + "," + std::to_string(0.8 * x + 5.0);
			const int index = static_cast<int>(i);
			// Only the last corner is written in the negative closing form; in an outline of 5
			// corners, index 4 becomes -5.
			indices += (i > 0 ? "," : "") + std::to_string(i + 1 < anOutline.size() ? index : -index - 1);
		}
		return "; FBX 7.4.0 project file\nObjects: {\n Geometry: 10, \"Geometry::P\", \"Mesh\" {\n  Vertices: *" +
			std::to_string(anOutline.size() * 3) + " {\n   a: " + vertices + "\n  }\n  PolygonVertexIndex: *" + std::to_string(anOutline.size()) +
			" {\n   a: " + indices + "\n  }\n }\n Model: 20, \"Model::P\", \"Mesh\" {\n }\n}\nConnections: {\n C: \"OO\",20,0\n C: \"OO\",10,20\n}\n";
	}

	// Yields twice aPoints corners, counterclockwise, alternating between radius 10 and radius 4.
	// It starts at the tip 10,0.
	std::vector<std::array<double, 2>> Star(int aPoints)
	{
		std::vector<std::array<double, 2>> outline;
		for (int corner = 0; corner < aPoints * 2; ++corner)
		{
			const double angle = corner * 3.14159265358979 / aPoints;
			const double radius = corner % 2 == 0 ? 10.0 : 4.0;
			outline.push_back({ radius * std::cos(angle), radius * std::sin(angle) });
		}
		return outline;
	}

	// Adds nothing to the base fixture; it gives the polygon tests their own suite name while
	// keeping Load.
	class FbxTriangulation : public FbxSceneFromText
	{
	};

	// Every polygon is covered once, by triangles that face its way; convex ones as the fan from
	// their first corner.
	TEST_F(FbxTriangulation, TrianglesCoverEachPolygonExactly)
	{
		std::vector<std::array<double, 2>> hexagon;
		for (int corner = 0; corner < 6; ++corner)
		{
			hexagon.push_back({ std::cos(corner * 3.14159265358979 / 3), std::sin(corner * 3.14159265358979 / 3) });
		}
		struct Case
		{
			const char* what;
			std::vector<std::array<double, 2>> outline;
			bool convex = false;
		};
		// The clockwise comb has a normal opposite to the other outlines, so facing has to be
		// judged against the polygon itself. In the last outline 0,0, 1,0 and 2,0 lie on one line,
		// and a triangle cut from those three would have no area.
		const Case cases[] = {
			{ "convex hexagon", hexagon, true },
			{ "arrow", { { 0, 0 }, { 4, 0 }, { 4, -1 }, { 6, 1 }, { 4, 3 }, { 4, 2 }, { 0, 2 } } },
			{ "star of 66 corners", Star(33) },
			{ "comb wound clockwise", { { 0, 3 }, { 1, 3 }, { 1, 1 }, { 2, 1 }, { 2, 3 }, { 3, 3 }, { 3, 0 }, { 0, 0 } } },
			{ "concave corner first", { { 2, 1 }, { 3, 3 }, { 0, 3 }, { 0, 0 }, { 3, 0 } } },
			{ "straight corner", { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 2 }, { 1, 1 }, { 0, 2 } } },
		};
		for (const Case& test : cases)
		{
			ASSERT_TRUE(Load(MakePolygonFile(test.outline))) << test.what << ": " << myFile.GetError();
			// This reference is used again after the triangulation, so it relies on the converter
			// editing the mesh in place.
			const FbxMesh& mesh = *myFile.GetNode("P").GetMesh();
			std::vector<FbxVector4> corners;
			for (int corner = 0; corner < mesh.GetPolygonSize(0); ++corner)
			{
				// Has to happen before the triangulation, after which polygon 0 is just one of the
				// triangles. Reading the loaded points instead of the outline keeps the rounding
				// of the text out of the comparison.
				corners.push_back(mesh.GetControlPointAt(mesh.GetPolygonVertex(0, corner)));
			}
			const FbxVector4 polygonNormal = AreaNormal(corners);
			ASSERT_TRUE(FbxGeometryConverter(nullptr).Triangulate(&myFile.GetScene(), true));
			// A simple polygon with n corners splits into n - 2 triangles: 4 for the hexagon, 64
			// for the star.
			ASSERT_EQ(mesh.GetPolygonCount(), static_cast<int>(test.outline.size()) - 2) << test.what;
			double area = 0.0;
			for (int triangle = 0; triangle < mesh.GetPolygonCount(); ++triangle)
			{
				const FbxVector4 normal = AreaNormal({ mesh.GetControlPointAt(mesh.GetPolygonVertex(triangle, 0)),
					mesh.GetControlPointAt(mesh.GetPolygonVertex(triangle, 1)), mesh.GetControlPointAt(mesh.GetPolygonVertex(triangle, 2)) });
				// A flipped triangle gives a negative product and a flat one gives zero, so both
				// fail.
				EXPECT_GT(Dot(normal, polygonNormal), 0.0) << test.what << " triangle " << triangle;
				// Adds lengths, which cannot cancel: an overlap makes the sum too large and a gap
				// makes it too small. Both sides of the final comparison are twice the area, so no
				// halving is needed.
				area += std::sqrt(Dot(normal, normal));
				if (test.convex)
				{
					// Triangle k of a fan is 0, k + 1, k + 2; the hexagon's triangle 2 is 0,3,4.
					EXPECT_EQ(mesh.GetPolygonVertex(triangle, 0), 0);
					EXPECT_EQ(mesh.GetPolygonVertex(triangle, 2), triangle + 2);
				}
			}
			EXPECT_NEAR(area, std::sqrt(Dot(polygonNormal, polygonNormal)), 1e-9 * area) << test.what;
		}
	}
}
