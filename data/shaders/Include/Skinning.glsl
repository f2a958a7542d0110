layout(std140, row_major, binding = 5) uniform BoneBuffer
{
	layout(offset = 0) mat4 bones[64];
};

in vec4 BONES0;
in vec4 WEIGHTS0;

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
