/*
 * Turns a parsed FBX document into the objects of a scene. One pass over the object records
 * creates scene objects and files them by id; a second pass over the connection records joins them
 * by looking those ids up. What depends on all connections being known, such as default
 * attributes, cluster checks, animation and the node tree, is settled afterwards. Kinds of object
 * that are not handled are left out, and connections that lead to them are ignored, while
 * contradictory data throws FbxSceneError.
 */
#include "Platform/Fbx/FbxSceneBuilder.h"

#include "Platform/Fbx/FbxGeometryReader.h"
#include "Platform/Fbx/FbxLODGroup.h"
#include "Platform/Fbx/FbxLimits.h"
#include "Platform/Fbx/FbxPropertyTable.h"
#include "Platform/Fbx/FbxScene.h"
#include "Platform/Fbx/FbxSceneError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace Platform
{
	namespace
	{
		// A missing matrix gives a default FbxAMatrix. A matrix that is present must have exactly
		// 16 numbers, since they are copied into an array of that fixed size; anOwner only serves
		// the error text.
		FbxAMatrix ReadMatrix(const FbxRecord& aRecord, std::string_view aName, const std::string& anOwner)
		{
			const FbxRecord* child = aRecord.FindChild(aName);
			if (child == nullptr)
			{
				return FbxAMatrix();
			}
			const std::vector<double> values = child->GetValue(0).AsNumbers();
			if (values.size() != 16)
			{
				throw FbxSceneError(anOwner + ": the matrix " + std::string(aName) + " does not hold 16 values");
			}
			std::array<double, 16> rows{};
			std::copy(values.begin(), values.end(), rows.begin());
			return FbxAMatrix::FromRows(rows);
		}

		// Serves two callers: CreateAttribute passes the subclass of an attribute record,
		// GiveModelsTheirAttributes that of a model. Any other name, such as "Mesh", gives
		// eUnknown.
		FbxNodeAttribute::EType GetTypeOfModel(const std::string& aSubclass)
		{
			if (aSubclass == "LimbNode" || aSubclass == "Limb" || aSubclass == "Root")
			{
				return FbxNodeAttribute::eSkeleton;
			}
			if (aSubclass == "Null")
			{
				return FbxNodeAttribute::eNull;
			}
			if (aSubclass == "LodGroup")
			{
				return FbxNodeAttribute::eLODGroup;
			}
			if (aSubclass == "Camera")
			{
				return FbxNodeAttribute::eCamera;
			}
			return aSubclass == "Light" ? FbxNodeAttribute::eLight : FbxNodeAttribute::eUnknown;
		}

		// Holds the lookup tables that live only while one document is being built. The objects
		// themselves belong to the scene, so the pointers kept here are plain ones.
		class SceneBuilder
		{
		public:
			explicit SceneBuilder(FbxScene& aScene) : myScene(aScene) {}

			// The order matters. Templates come first because GetProperties falls back on them,
			// and takes come before objects because FindStackSpan needs them. Connections can only
			// be resolved once every object is registered, and the last four steps read what
			// Connect has recorded. An exception leaves the scene partly filled.
			void Build(const FbxDocument& aDocument)
			{
				ReadTemplates(aDocument.root);
				ReadGlobalSettings(aDocument.root);
				ReadTakes(aDocument.root);
				if (const FbxRecord* objects = aDocument.root.FindChild("Objects"))
				{
					for (const FbxRecord& object : objects->children)
					{
						ReadObject(object);
					}
				}
				if (const FbxRecord* connections = aDocument.root.FindChild("Connections"))
				{
					for (const FbxRecord& connection : connections->children)
					{
						Connect(connection);
					}
				}
				GiveModelsTheirAttributes();
				CheckClusters();
				BindFirstStack();
				BuildTree();
			}

		private:
			// What the connections reveal about a node, gathered until BuildTree. The parent is an
			// id, with 0 for the root, and is meaningful only when hasParent is set.
			struct Model
			{
				FbxNode* node = nullptr;
				std::string subclass;
				std::int64_t parent = -1;
				bool hasParent = false;
				bool hasAttribute = false;
			};

			// A curve node aimed at one transform channel of a node. It is kept back until
			// BindFirstStack, because the connection that puts the curve node in a layer may come
			// later in the file.
			struct Binding
			{
				FbxAnimCurveNode* curves;
				FbxNode* node;
				FbxNode::ETransformChannel channel;
			};

			void ReadTemplates(const FbxRecord& aRoot)
			{
				const FbxRecord* definitions = aRoot.FindChild("Definitions");
				if (definitions == nullptr)
				{
					return;
				}
				for (const FbxRecord& type : definitions->children)
				{
					const FbxRecord* propertyTemplate = type.FindChild("PropertyTemplate");
					if (type.name == "ObjectType" && propertyTemplate != nullptr)
					{
						// The key is the object type, later matched against the name of an
						// object's record. With repeated types the first template is kept.
						myTemplates.try_emplace(type.GetValue(0).AsString(), propertyTemplate);
					}
				}
			}

			// Without a template for its type, the table gets null and has only the object's own
			// properties to draw on.
			FbxPropertyTable GetProperties(const FbxRecord& anObject) const
			{
				const auto found = myTemplates.find(anObject.name);
				return FbxPropertyTable(anObject, found != myTemplates.end() ? found->second : nullptr);
			}

			// Spans by take name: files whose stacks leave out their own span give it here.
			void ReadTakes(const FbxRecord& aRoot)
			{
				const FbxRecord* takes = aRoot.FindChild("Takes");
				if (takes == nullptr)
				{
					return;
				}
				for (const FbxRecord& take : takes->children)
				{
					const FbxRecord* time = take.FindChild("LocalTime");
					if (take.name == "Take" && time != nullptr && time->GetValue(0).IsNumber() && time->GetValue(1).IsNumber())
					{
						// The first take of a name wins, as try_emplace leaves an existing entry
						// alone.
						myTakeSpans.try_emplace(take.GetValue(0).AsString(), FbxTime(time->GetValue(0).AsInteger()), FbxTime(time->GetValue(1).AsInteger()));
					}
				}
			}

			// Without a GlobalSettings record the scene keeps the settings it was made with.
			void ReadGlobalSettings(const FbxRecord& aRoot)
			{
				const FbxRecord* record = aRoot.FindChild("GlobalSettings");
				if (record == nullptr)
				{
					return;
				}
				const FbxPropertyTable table = GetProperties(*record);
				const auto axis = [&table](const char* anAxis, const char* aSign, int aDefault)
				{
					// Clamping comes before the cast so that a huge value cannot wrap into a
					// plausible axis: 4294967297 would narrow to 1, but becomes 3 here. IsValid
					// then judges the result.
					return FbxAxisSystem::Axis{ static_cast<int>(std::clamp<std::int64_t>(table.GetInteger(anAxis, aDefault), -1, 3)),
						static_cast<int>(std::clamp<std::int64_t>(table.GetInteger(aSign, 1), -2, 2)) };
				};
				const FbxAxisSystem axes(axis("CoordAxis", "CoordAxisSign", 0), axis("UpAxis", "UpAxisSign", 1), axis("FrontAxis", "FrontAxisSign", 2));
				if (!axes.IsValid())
				{
					throw FbxSceneError("the global settings name no valid axis system");
				}
				const double unit = table.GetNumber("UnitScaleFactor", 1.0);
				// Written as a negated comparison so that NaN is refused along with zero and
				// negative numbers; infinity needs the second test.
				if (!(unit > 0.0) || !std::isfinite(unit))
				{
					throw FbxSceneError("the unit scale factor " + std::to_string(unit) + " is not a positive length");
				}
				myScene.GetGlobalSettings().SetAxisSystem(axes);
				myScene.GetGlobalSettings().SetSystemUnit(FbxSystemUnit(unit));
				myScene.GetGlobalSettings().SetTimeMode(ReadTimeMode(table));
			}

			// Gives one of the known modes. A custom mode is accepted only if its rate matches a
			// standard one, and that standard mode is returned in its place, so eCustom itself is
			// never the result.
			static FbxTime::EMode ReadTimeMode(const FbxPropertyTable& aTable)
			{
				const std::int64_t mode = aTable.GetInteger("TimeMode", FbxTime::eDefaultMode);
				// The range is checked on the 64-bit value, before it is cast to the enum.
				if (mode < 0 || mode >= FbxTime::eModesCount)
				{
					throw FbxSceneError("time mode " + std::to_string(mode) + " is unknown");
				}
				// The default mode runs at 30 frames per second; its files leave the custom rate unset (-1).
				if (mode != FbxTime::eCustom)
				{
					return static_cast<FbxTime::EMode>(mode);
				}
				const double rate = aTable.GetNumber("CustomFrameRate", 30.0);
				const FbxTime::EMode standard = FbxTime::FindMode(rate);
				if (standard == FbxTime::eCustom)
				{
					throw FbxSceneError("the frame rate " + std::to_string(rate) + " is not one of the standard rates");
				}
				return standard;
			}

			// Makes an object available to Find. Ids must be unique and not 0, because ConnectNode
			// takes a parent id of 0 to mean the root node. A record without a numeric id reads as
			// 0 and is refused too.
			void Register(std::int64_t anId, FbxObject* anObject)
			{
				anObject->SetUniqueID(anId);
				if (anId == 0)
				{
					throw FbxSceneError("an object has the id 0, which belongs to the root");
				}
				if (!myObjects.try_emplace(anId, anObject).second)
				{
					throw FbxSceneError("two objects share the id " + std::to_string(anId));
				}
			}

			// The first three values of an object record are its id, name and subclass. Records
			// for which CreateObject gives null are neither named nor registered, so their ids are
			// not checked and Find does not know them.
			void ReadObject(const FbxRecord& aRecord)
			{
				const std::int64_t id = aRecord.GetValue(0).AsInteger();
				const std::string name = GetFbxObjectName(aRecord.GetValue(1).AsString());
				const std::string& subclass = aRecord.GetValue(2).AsString();
				FbxObject* object = CreateObject(aRecord, name, subclass);
				if (object != nullptr)
				{
					object->SetName(name);
					Register(id, object);
				}
			}

			// Picks the maker by record name, and for geometry by subclass too. What no branch
			// takes, such as geometry that is not a mesh, ends in CreateAnimationObject, which
			// gives null for names it does not know.
			FbxObject* CreateObject(const FbxRecord& aRecord, const std::string& aName, const std::string& aSubclass)
			{
				if (aRecord.name == "Model")
				{
					return CreateModel(aRecord, aSubclass);
				}
				if (aRecord.name == "Geometry" && aSubclass == "Mesh")
				{
					FbxMesh* mesh = myScene.CreateObject<FbxMesh>();
					// ReadObject sets names only after creation, so the mesh gets its name here to
					// have it while its geometry is read.
					mesh->SetName(aName);
					ReadFbxGeometry(aRecord, *mesh);
					myScene.AddMesh(mesh);
					return mesh;
				}
				if (aRecord.name == "NodeAttribute")
				{
					return CreateAttribute(aRecord, aSubclass);
				}
				if (aRecord.name == "Material")
				{
					FbxSurfaceMaterial* material = myScene.CreateObject<FbxSurfaceMaterial>();
					// Properties are declared while the record is at hand; ConnectTexture attaches
					// textures to them by name later.
					GetProperties(aRecord).ForEachName([material](const std::string& aProperty) { material->DeclareProperty(aProperty); });
					myScene.AddMaterial(material);
					return material;
				}
				if (aRecord.name == "Texture")
				{
					FbxFileTexture* texture = myScene.CreateObject<FbxFileTexture>();
					texture->SetFileNames(aRecord.GetChildValue("FileName").AsString(), aRecord.GetChildValue("RelativeFilename").AsString());
					return texture;
				}
				if (aRecord.name == "LayeredTexture")
				{
					return myScene.CreateObject<FbxLayeredTexture>();
				}
				if (aRecord.name == "Deformer")
				{
					return CreateDeformer(aRecord, aName, aSubclass);
				}
				return CreateAnimationObject(aRecord, aName);
			}

			// Each property falls back on the value already in the transform, so one that the
			// table lacks keeps its default. The parent and the attribute stay open until the
			// connections are read.
			FbxObject* CreateModel(const FbxRecord& aRecord, const std::string& aSubclass)
			{
				FbxNode* node = myScene.CreateNode();
				const FbxPropertyTable table = GetProperties(aRecord);
				FbxNodeTransform& transform = node->GetTransformValues();
				transform.translation = table.GetVector("Lcl Translation", transform.translation);
				transform.rotation = table.GetVector("Lcl Rotation", transform.rotation);
				transform.scaling = table.GetVector("Lcl Scaling", transform.scaling);
				transform.rotationOffset = table.GetVector("RotationOffset", transform.rotationOffset);
				transform.rotationPivot = table.GetVector("RotationPivot", transform.rotationPivot);
				transform.scalingOffset = table.GetVector("ScalingOffset", transform.scalingOffset);
				transform.scalingPivot = table.GetVector("ScalingPivot", transform.scalingPivot);
				transform.preRotation = table.GetVector("PreRotation", transform.preRotation);
				transform.postRotation = table.GetVector("PostRotation", transform.postRotation);
				const std::int64_t order = table.GetInteger("RotationOrder", 0);
				// An order outside 0 to 6 falls back to XYZ instead of being cast to an enum value
				// that does not exist.
				transform.rotationOrder = order >= 0 && order <= 6 ? static_cast<FbxRotationOrder>(order) : FbxRotationOrder::XYZ;
				transform.geometricTranslation = table.GetVector("GeometricTranslation", transform.geometricTranslation);
				transform.geometricRotation = table.GetVector("GeometricRotation", transform.geometricRotation);
				transform.geometricScaling = table.GetVector("GeometricScaling", transform.geometricScaling);
				myModels[node] = Model{ node, aSubclass };
				return node;
			}

			// Every attribute record yields an object, even one of unknown type; only LOD groups
			// carry data of their own.
			FbxObject* CreateAttribute(const FbxRecord& aRecord, const std::string& aSubclass)
			{
				const FbxNodeAttribute::EType type = GetTypeOfModel(aSubclass);
				if (type != FbxNodeAttribute::eLODGroup)
				{
					return myScene.CreateObject<FbxNodeAttribute>(type);
				}
				FbxLODGroup* group = myScene.CreateObject<FbxLODGroup>();
				const FbxPropertyTable table = GetProperties(aRecord);
				// Levels are numbered without gaps, and the first missing one ends the list: with
				// Level0, Level1 and Level3 present, two thresholds are read.
				for (int level = 0;; ++level)
				{
					const std::optional<double> threshold = table.FindNumber("Thresholds|Level" + std::to_string(level));
					if (!threshold)
					{
						break;
					}
					group->GetThresholds().push_back(*threshold);
				}
				myScene.AddLodGroup(group);
				return group;
			}

			// Skins are created empty and get their clusters from the connections. Subclasses
			// other than Skin and Cluster give null.
			FbxObject* CreateDeformer(const FbxRecord& aRecord, const std::string& aName, const std::string& aSubclass)
			{
				if (aSubclass == "Skin")
				{
					return myScene.CreateObject<FbxSkin>();
				}
				if (aSubclass != "Cluster")
				{
					return nullptr;
				}
				FbxCluster* cluster = myScene.CreateObject<FbxCluster>();
				const std::string owner = "cluster " + QuoteFbxName(aName);
				const std::vector<std::int64_t>& indices = aRecord.GetChildValue("Indexes").AsIntegers();
				const std::vector<double> weights = aRecord.GetChildValue("Weights").AsNumbers();
				// Indices and weights are parallel arrays, each weight belonging to the index at
				// the same position, so their lengths must agree.
				if (indices.size() != weights.size())
				{
					throw FbxSceneError(owner + " has " + std::to_string(indices.size()) + " indices but " + std::to_string(weights.size()) + " weights");
				}
				std::vector<int> narrowIndices;
				narrowIndices.reserve(indices.size());
				for (const std::int64_t index : indices)
				{
					// Only the range of int can be checked here, before narrowing. Which mesh the
					// cluster deforms is not known until the connections are read, so
					// CheckClusters tests the upper bound.
					if (index < 0 || index > std::numeric_limits<int>::max())
					{
						throw FbxSceneError(owner + " names the control point " + std::to_string(index));
					}
					narrowIndices.push_back(static_cast<int>(index));
				}
				cluster->SetInfluences(std::move(narrowIndices), weights);
				// Files store the mesh's bind matrix relative to the bone; the cluster gives it globally.
				const FbxAMatrix link = ReadMatrix(aRecord, "TransformLink", owner);
				cluster->SetTransformMatrix(link * ReadMatrix(aRecord, "Transform", owner));
				cluster->SetTransformLinkMatrix(link);
				myScene.AddCluster(cluster);
				return cluster;
			}

			FbxObject* CreateAnimationObject(const FbxRecord& aRecord, const std::string& aName)
			{
				if (aRecord.name == "AnimationStack")
				{
					// A stack with no span gets no take info, so GetTakeInfo gives null for its
					// name.
					if (const std::optional<FbxTimeSpan> span = FindStackSpan(aRecord, aName))
					{
						myScene.AddTakeInfo({ aName, *span });
					}
					FbxAnimStack* stack = myScene.CreateObject<FbxAnimStack>();
					// Kept in file order, because BindFirstStack plays the front one.
					myStacks.push_back(stack);
					return stack;
				}
				if (aRecord.name == "AnimationLayer")
				{
					return myScene.CreateObject<FbxAnimLayer>();
				}
				if (aRecord.name == "AnimationCurveNode")
				{
					FbxAnimCurveNode* node = myScene.CreateObject<FbxAnimCurveNode>();
					const FbxPropertyTable table = GetProperties(aRecord);
					for (int channel = 0; channel < 3; ++channel)
					{
						// Indexing the literal gives the names d|X, d|Y and d|Z for channels 0, 1
						// and 2.
						node->SetChannelDefault(channel, table.GetNumber(std::string("d|") + "XYZ"[channel], 0.0));
					}
					return node;
				}
				if (aRecord.name == "AnimationCurve")
				{
					return CreateCurve(aRecord, aName);
				}
				return nullptr;
			}

			// The stack's own span, else the span of the take of its name, else its type template's.
			std::optional<FbxTimeSpan> FindStackSpan(const FbxRecord& aStack, const std::string& aName) const
			{
				// This table is built without the template on purpose: the one from GetProperties
				// could answer with the template's span and hide the take's.
				if (const std::optional<FbxTimeSpan> own = FindLocalSpan(FbxPropertyTable(aStack)))
				{
					return own;
				}
				if (const auto take = myTakeSpans.find(aName); take != myTakeSpans.end())
				{
					return take->second;
				}
				return FindLocalSpan(GetProperties(aStack));
			}

			// Both ends must be present, or there is no span. FindNumber only tests for presence;
			// the times are read through GetInteger, since a double cannot hold every 64-bit
			// integer exactly.
			static std::optional<FbxTimeSpan> FindLocalSpan(const FbxPropertyTable& aTable)
			{
				if (!aTable.FindNumber("LocalStart") || !aTable.FindNumber("LocalStop"))
				{
					return std::nullopt;
				}
				return FbxTimeSpan(FbxTime(aTable.GetInteger("LocalStart", 0)), FbxTime(aTable.GetInteger("LocalStop", 0)));
			}

			// Joins the parallel time and value arrays into keys and spreads the shared attributes
			// over them. The curve is created only after all checks have passed, so bad data
			// leaves no half-filled curve in the scene.
			FbxObject* CreateCurve(const FbxRecord& aRecord, const std::string& aName)
			{
				const std::string owner = "animation curve " + QuoteFbxName(aName);
				const std::vector<std::int64_t>& times = aRecord.GetChildValue("KeyTime").AsIntegers();
				const std::vector<double> values = aRecord.GetChildValue("KeyValueFloat").AsNumbers();
				if (times.size() != values.size())
				{
					throw FbxSceneError(owner + " has " + std::to_string(times.size()) + " key times but " + std::to_string(values.size()) + " values");
				}
				const std::vector<std::int64_t>& flags = aRecord.GetChildValue("KeyAttrFlags").AsIntegers();
				const std::vector<double> data = aRecord.GetChildValue("KeyAttrDataFloat").AsNumbers();
				const std::vector<std::int64_t>& counts = aRecord.GetChildValue("KeyAttrRefCount").AsIntegers();

				// Keys that no attribute covers keep the default flags and slopes of a new key.
				std::vector<FbxAnimCurve::Key> keys(times.size());
				std::size_t key = 0;
				// Each attribute serves the next RefCount keys.
				for (std::size_t attribute = 0; attribute < flags.size() && attribute < counts.size() && key < keys.size(); ++attribute)
				{
					// With 5 keys and counts 2 and 9, the first attribute serves keys 0 and 1, and
					// the second is cut to the 3 keys left. A negative count serves none. The loop
					// condition keeps key below keys.size(), so the upper bound is at least 1.
					const std::size_t shared = static_cast<std::size_t>(std::clamp<std::int64_t>(counts[attribute], 0, static_cast<std::int64_t>(keys.size() - key)));
					for (std::size_t i = 0; i < shared; ++i, ++key)
					{
						keys[key].flags = static_cast<std::int32_t>(flags[attribute]);
						// Each attribute takes up four numbers, of which the first two are read.
						// Attribute 1 therefore needs 4 + 2 = 6 numbers; with fewer, its keys keep
						// their default slopes.
						if (data.size() >= attribute * 4 + 2)
						{
							keys[key].rightSlope = static_cast<float>(data[attribute * 4]);
							keys[key].nextLeftSlope = static_cast<float>(data[attribute * 4 + 1]);
						}
					}
				}
				for (std::size_t i = 0; i < keys.size(); ++i)
				{
					// Equal times are allowed; only a step backwards is refused.
					if (i > 0 && times[i] < times[i - 1])
					{
						throw FbxSceneError(owner + " has keys out of time order");
					}
					keys[i].time = times[i];
					keys[i].value = static_cast<float>(values[i]);
				}
				FbxAnimCurve* curve = myScene.CreateObject<FbxAnimCurve>();
				curve->SetKeys(std::move(keys));
				return curve;
			}

			// Gives null both for an unknown id and for an object of another class, so callers can
			// try one class after another. The class check is what makes the static_cast valid. Id
			// 0 is never found, as Register refuses it.
			template<typename T>
			T* Find(std::int64_t anId) const
			{
				const auto found = myObjects.find(anId);
				return found != myObjects.end() && found->second->GetClassId().Is(T::ClassId) ? static_cast<T*>(found->second) : nullptr;
			}

			// Dispatches on the class of the child, then lets the parent decide what the link
			// means. Only records named "C" count. Values 1 and 2 are the child and parent ids;
			// value 3 is the property, empty when absent.
			void Connect(const FbxRecord& aConnection)
			{
				if (aConnection.name != "C")
				{
					return;
				}
				const std::int64_t childId = aConnection.GetValue(1).AsInteger();
				const std::int64_t parentId = aConnection.GetValue(2).AsInteger();
				const std::string& property = aConnection.GetValue(3).AsString();
				if (FbxNode* node = Find<FbxNode>(childId))
				{
					// Every registered node came from CreateModel, which also made its entry, so
					// this lookup does not add a blank one.
					ConnectNode(myModels[node], parentId);
				}
				else if (FbxNodeAttribute* attribute = Find<FbxNodeAttribute>(childId))
				{
					FbxNode* owner = Find<FbxNode>(parentId);
					// The first attribute connected to a node stays; later ones are ignored.
					if (owner != nullptr && !myModels[owner].hasAttribute)
					{
						owner->SetNodeAttribute(attribute);
						myModels[owner].hasAttribute = true;
					}
				}
				else if (FbxSurfaceMaterial* material = Find<FbxSurfaceMaterial>(childId))
				{
					if (FbxNode* owner = Find<FbxNode>(parentId))
					{
						// Materials are added in connection order.
						owner->AddMaterial(material);
					}
				}
				else if (FbxTexture* texture = Find<FbxTexture>(childId))
				{
					ConnectTexture(texture, parentId, property);
				}
				else
				{
					ConnectDeformerOrAnimation(childId, parentId, property);
				}
			}

			// A node can be the child of a cluster, which makes it the cluster's bone, or of
			// another node or the root, which places it in the tree. The bone link does not use up
			// the node's single parent.
			void ConnectNode(Model& aModel, std::int64_t aParentId)
			{
				if (FbxCluster* cluster = Find<FbxCluster>(aParentId))
				{
					cluster->SetLink(aModel.node);
					return;
				}
				// The first valid parent wins, so a node enters myConnectionOrder at most once;
				// BuildTree relies on that. Id 0 is tested on its own because the root is not
				// registered.
				if (!aModel.hasParent && (aParentId == 0 || Find<FbxNode>(aParentId) != nullptr))
				{
					aModel.parent = aParentId;
					aModel.hasParent = true;
					myConnectionOrder.push_back(aModel.node);
				}
			}

			// A texture may hang on a material's property or be a layer of a layered texture,
			// where the property plays no part. Other parents are ignored.
			void ConnectTexture(FbxTexture* aTexture, std::int64_t aParentId, const std::string& aProperty)
			{
				if (FbxSurfaceMaterial* material = Find<FbxSurfaceMaterial>(aParentId))
				{
					material->ConnectToProperty(aProperty, aTexture);
				}
				else if (FbxLayeredTexture* layered = Find<FbxLayeredTexture>(aParentId))
				{
					layered->ConnectSrcObject(aTexture);
				}
			}

			void ConnectDeformerOrAnimation(std::int64_t aChildId, std::int64_t aParentId, const std::string& aProperty)
			{
				if (FbxSkin* skin = Find<FbxSkin>(aChildId))
				{
					FbxMesh* mesh = Find<FbxMesh>(aParentId);
					// A skin belongs to the first mesh it is connected to. The null test comes
					// first so that a failed lookup is not recorded as the owner, and a repeated
					// connection does not add the skin twice.
					if (mesh != nullptr && mySkinOwners.try_emplace(skin, mesh).second)
					{
						mesh->AddDeformer(skin);
					}
				}
				else if (FbxCluster* cluster = Find<FbxCluster>(aChildId))
				{
					FbxSkin* skin = Find<FbxSkin>(aParentId);
					// The same rule ties a cluster to one skin, which gives CheckClusters a single
					// path from cluster to mesh.
					if (skin != nullptr && myClusterOwners.try_emplace(cluster, skin).second)
					{
						skin->AddCluster(cluster);
					}
				}
				else if (FbxAnimLayer* layer = Find<FbxAnimLayer>(aChildId))
				{
					if (FbxAnimStack* stack = Find<FbxAnimStack>(aParentId))
					{
						stack->ConnectSrcObject(layer);
					}
				}
				else if (FbxAnimCurveNode* curves = Find<FbxAnimCurveNode>(aChildId))
				{
					ConnectCurveNode(curves, aParentId, aProperty);
				}
				else if (FbxAnimCurve* curve = Find<FbxAnimCurve>(aChildId))
				{
					FbxAnimCurveNode* owner = Find<FbxAnimCurveNode>(aParentId);
					// The three names start at 0, 4 and 8, so the position divided by 4 is the
					// channel: "d|Y" is found at 4 and gives 1. The tests below reject other
					// matches, such as an empty property at 0 or "X d" at 2.
					const std::size_t channel = std::string_view("d|X d|Y d|Z").find(aProperty);
					if (owner != nullptr && aProperty.size() == 3 && channel != std::string_view::npos && channel % 4 == 0)
					{
						owner->SetChannelCurve(static_cast<int>(channel / 4), curve);
					}
				}
			}

			// A curve node is usually connected twice: to a layer, which says when it plays, and
			// to a node's property, which says what it moves. Properties other than the three
			// transform channels are ignored.
			void ConnectCurveNode(FbxAnimCurveNode* aCurves, std::int64_t aParentId, const std::string& aProperty)
			{
				if (FbxAnimLayer* layer = Find<FbxAnimLayer>(aParentId))
				{
					layer->ConnectSrcObject(aCurves);
					return;
				}
				FbxNode* node = Find<FbxNode>(aParentId);
				if (node == nullptr)
				{
					return;
				}
				if (aProperty == "Lcl Translation")
				{
					myBindings.push_back({ aCurves, node, FbxNode::eTranslation });
				}
				else if (aProperty == "Lcl Rotation")
				{
					myBindings.push_back({ aCurves, node, FbxNode::eRotation });
				}
				else if (aProperty == "Lcl Scaling")
				{
					myBindings.push_back({ aCurves, node, FbxNode::eScaling });
				}
			}

			// Gives a model that no attribute was connected to one that follows from its subclass.
			// This has to wait for all connections, or it would take the place of an attribute
			// still to come. A subclass of unknown type leaves the node without one.
			void GiveModelsTheirAttributes()
			{
				for (auto& [node, model] : myModels)
				{
					if (model.hasAttribute)
					{
						continue;
					}
					const FbxNodeAttribute::EType type = GetTypeOfModel(model.subclass);
					if (type == FbxNodeAttribute::eLODGroup)
					{
						// Such a group has no record behind it, so its thresholds are not filled
						// in here.
						FbxLODGroup* group = myScene.CreateObject<FbxLODGroup>();
						myScene.AddLodGroup(group);
						node->SetNodeAttribute(group);
					}
					else if (type != FbxNodeAttribute::eUnknown)
					{
						node->SetNodeAttribute(myScene.CreateObject<FbxNodeAttribute>(type));
					}
				}
			}

			// Makes sure that no cluster index runs past the control points of its mesh; negative
			// ones were refused in CreateDeformer. For a mesh with 8 points, 7 passes and 8
			// throws. Clusters whose skin has no mesh are skipped.
			void CheckClusters() const
			{
				for (const auto& [cluster, skin] : myClusterOwners)
				{
					const auto owner = mySkinOwners.find(skin);
					if (owner == mySkinOwners.end())
					{
						continue;
					}
					const int count = owner->second->GetControlPointsCount();
					const int* indices = cluster->GetControlPointIndices();
					for (int i = 0; i < cluster->GetControlPointIndicesCount(); ++i)
					{
						if (indices[i] >= count)
						{
							throw FbxSceneError("cluster " + QuoteFbxName(cluster->GetName()) + " names control point " + std::to_string(indices[i]) +
								" of a mesh with " + std::to_string(count));
						}
					}
				}
			}

			// Nodes play the first stack, as a scene does until another is chosen.
			void BindFirstStack()
			{
				if (myStacks.empty())
				{
					return;
				}
				// Collects the curve nodes of every layer in the first stack, to tell its bindings
				// from those of other stacks.
				std::unordered_set<const FbxObject*> played;
				const FbxAnimStack* stack = myStacks.front();
				for (int layer = 0; layer < stack->GetSrcObjectCount<FbxAnimLayer>(); ++layer)
				{
					const FbxAnimLayer* animationLayer = stack->GetSrcObject<FbxAnimLayer>(layer);
					for (int i = 0; i < animationLayer->GetSrcObjectCount<FbxAnimCurveNode>(); ++i)
					{
						played.insert(animationLayer->GetSrcObject<FbxAnimCurveNode>(i));
					}
				}
				std::unordered_set<std::uint64_t> bound;
				for (const Binding& binding : myBindings)
				{
					// Joins node and channel into one number, so that each channel of a node is
					// bound once.
					const std::uint64_t key = reinterpret_cast<std::uintptr_t>(binding.node) * 3 + binding.channel;
					// The played test must come first: a curve node of another stack would
					// otherwise claim the channel in bound and shut out the right one. Among curve
					// nodes that do play, the earliest connection wins.
					if (played.contains(binding.curves) && bound.insert(key).second)
					{
						binding.node->SetAnimation(binding.channel, binding.curves);
					}
				}
			}

			// Walks down from the root with a stack of its own instead of recursion. Nodes without
			// a parent, or whose parents form a loop, are never reached; they stay in the scene's
			// objects but get no place in the tree or the name index.
			void BuildTree()
			{
				std::unordered_map<std::int64_t, std::vector<FbxNode*>> children;
				for (FbxNode* node : myConnectionOrder)
				{
					children[myModels[node].parent].push_back(node);
				}
				// Depth first, children in connection order; each node is reached through its one parent.
				std::vector<std::pair<FbxNode*, int>> pending{ { myScene.GetRootNode(), 0 } };
				while (!pending.empty())
				{
					const auto [node, depth] = pending.back();
					pending.pop_back();
					// The root has depth 0, so a node at exactly the maximum depth is still
					// accepted.
					if (depth > MaximumFbxNodeDepth)
					{
						throw FbxSceneError("the node tree is deeper than " + std::to_string(MaximumFbxNodeDepth) + " levels");
					}
					if (node != myScene.GetRootNode())
					{
						// IndexNode keeps the first node of a name, so this visiting order decides
						// which of several namesakes FindNodeByName gives. The root is left out of
						// the index.
						myScene.IndexNode(node);
					}
					// Children of the root were filed under parent id 0, whatever id the root node
					// itself carries.
					const auto found = children.find(node == myScene.GetRootNode() ? 0 : node->GetUniqueID());
					if (found == children.end())
					{
						continue;
					}
					for (FbxNode* child : found->second)
					{
						node->AddChild(child);
					}
					// The stack hands back the last entry first, so children go on in reverse: for
					// A, B, C it is filled C, B, A, and A is visited with its whole subtree before
					// B.
					for (auto child = found->second.rbegin(); child != found->second.rend(); ++child)
					{
						pending.emplace_back(*child, depth + 1);
					}
				}
			}

			FbxScene& myScene;
			// These point into the document, which must therefore outlive the builder.
			std::unordered_map<std::string, const FbxRecord*> myTemplates;
			std::unordered_map<std::string, FbxTimeSpan> myTakeSpans;
			std::unordered_map<std::int64_t, FbxObject*> myObjects;
			std::unordered_map<FbxNode*, Model> myModels;
			// Nodes with an accepted parent, in the order of their connections, which becomes the
			// order of siblings in the tree.
			std::vector<FbxNode*> myConnectionOrder;
			std::vector<FbxAnimStack*> myStacks;
			std::vector<Binding> myBindings;
			std::unordered_map<FbxSkin*, FbxMesh*> mySkinOwners;
			std::unordered_map<FbxCluster*, FbxSkin*> myClusterOwners;
		};
	}

	// The builder is a temporary, so its tables are gone on return and only the scene keeps the
	// result. Errors reach the caller as exceptions.
	void BuildFbxScene(const FbxDocument& aDocument, FbxScene& aScene)
	{
		SceneBuilder(aScene).Build(aDocument);
	}
}
