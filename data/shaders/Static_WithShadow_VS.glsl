#version 450 core

// A static mesh placed and seen through the camera, with its place in the light's depth map.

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

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 vertexColor;
layout(location = 1) out vec2 textureCoordinate;
layout(location = 2) out vec3 worldNormal;
layout(location = 3) out vec3 worldPosition;
layout(location = 4) out vec4 shadowCoordinate;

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
	const mat4 model = objectToWorld;
	const vec4 world = POSITION0 * model;
	gl_Position = world * view * projection;
	vertexColor = COLOR0;
	textureCoordinate = TEXCOORD0;
	worldNormal = normalize(NORMAL0 * mat3(model));
	worldPosition = world.xyz;
	shadowCoordinate = ShadowCoordinate(worldPosition, worldNormal);
}
