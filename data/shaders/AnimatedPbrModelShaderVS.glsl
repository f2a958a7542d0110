#version 450 core

// A skinned mesh with its surface frame for normal mapping, posed, placed, seen through the camera and placed in the light's depth map.

layout(std140, row_major, binding = 1) uniform CameraBuffer
{
	layout(offset = 0) mat4 view;
	layout(offset = 64) mat4 projection;
	layout(offset = 128) vec3 cameraPosition;
};

layout(std140, row_major, binding = 4) uniform ObjectBuffer
{
	layout(offset = 0) mat4 objectToWorld;
	layout(offset = 64) vec4 meshColor;
};

layout(std140, row_major, binding = 5) uniform BoneBuffer
{
	layout(offset = 0) mat4 bones[64];
};

layout(std140, row_major, binding = 6) uniform ShadowLightBuffer
{
	layout(offset = 0) mat4 lightWorld;
	layout(offset = 64) mat4 lightProjection;
	layout(offset = 128) vec3 lightDirection;
	layout(offset = 144) vec4 lightColor;
	layout(offset = 160) float unitsPerTexel;
};

in vec4 POSITION0;
in vec4 COLOR0;
in vec2 TEXCOORD0;
in vec3 NORMAL0;
in vec3 TANGENT0;
in vec3 BINORMAL0;
in vec4 BONES0;
in vec4 WEIGHTS0;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 vertexColor;
layout(location = 1) out vec2 textureCoordinate;
layout(location = 2) out vec3 worldNormal;
layout(location = 3) out vec3 worldPosition;
layout(location = 4) out vec4 shadowCoordinate;
layout(location = 5) out vec3 worldTangent;
layout(location = 6) out vec3 worldBinormal;

// The weighted sum of the vertex's joint matrices; a vertex bound to no joint stays in place.
mat4 SkinMatrix()
{
	const float total = dot(WEIGHTS0, vec4(1.0));
	if (total <= 0.0)
	{
		return mat4(1.0);
	}
	return bones[int(BONES0.x)] * WEIGHTS0.x + bones[int(BONES0.y)] * WEIGHTS0.y + bones[int(BONES0.z)] * WEIGHTS0.z +
		bones[int(BONES0.w)] * WEIGHTS0.w;
}

// Where the point lands in the light's depth map (top-left texture origin) and its depth there. The
// point is first pushed along its normal by a texel and a half, so that a lit surface does not
// shadow itself where the map's texels are coarser than the slope.
vec4 ShadowCoordinate(vec3 aWorldPosition, vec3 aWorldNormal)
{
	const vec3 offset = aWorldPosition + aWorldNormal * unitsPerTexel * 1.5;
	const vec4 clip = vec4(offset, 1.0) * inverse(lightWorld) * lightProjection;
	return vec4(clip.x * 0.5 + 0.5, 0.5 - clip.y * 0.5, clip.z, 1.0);
}

void main()
{
	const mat4 model = SkinMatrix() * objectToWorld;
	const vec4 world = POSITION0 * model;
	gl_Position = world * view * projection;
	vertexColor = COLOR0;
	textureCoordinate = TEXCOORD0;
	worldNormal = normalize(NORMAL0 * mat3(model));
	worldTangent = normalize(TANGENT0 * mat3(model));
	worldBinormal = normalize(BINORMAL0 * mat3(model));
	worldPosition = world.xyz;
	shadowCoordinate = ShadowCoordinate(worldPosition, worldNormal);
}
