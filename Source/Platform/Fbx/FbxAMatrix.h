#pragma once

#include <array>

// Double-precision vector: a point (w = 1), a direction (w = 0) or Euler angles in degrees.
class FbxVector4
{
public:
	FbxVector4() = default;
	FbxVector4(double aX, double aY, double aZ, double aW = 1.0) : myData{ aX, aY, aZ, aW } {}

	double& operator[](int anIndex);
	double operator[](int anIndex) const;
	bool operator==(const FbxVector4& aVector) const = default;

private:
	std::array<double, 4> myData{ 0.0, 0.0, 0.0, 1.0 };
};

// Affine transform for column vectors (p' = M p) stored so that row 3 (GetRow(3)) is the
// translation. A * B applies B first, then A.
class FbxAMatrix
{
public:
	FbxAMatrix();
	// Translation, Euler rotation in degrees (X first, then Y, then Z) and scale.
	FbxAMatrix(const FbxVector4& aTranslation, const FbxVector4& aRotation, const FbxVector4& aScaling);

	static FbxAMatrix FromRows(const std::array<double, 16>& aRows);

	void SetIdentity();
	FbxVector4 GetRow(int anIndex) const;
	void SetRow(int anIndex, const FbxVector4& aRow);
	// Element of the stored form: row aRow of GetRow.
	double Get(int aRow, int aColumn) const;

	FbxVector4 GetT() const;
	// Euler angles in degrees for the X, then Y, then Z order; the scale is divided out first.
	FbxVector4 GetR() const;
	FbxVector4 GetS() const;

	FbxAMatrix operator*(const FbxAMatrix& aMatrix) const;
	// A singular matrix has no inverse and gives the identity.
	FbxAMatrix Inverse() const;
	FbxAMatrix Transpose() const;
	FbxVector4 MultT(const FbxVector4& aPoint) const;
	// Rotates and scales a direction, leaving out the translation.
	FbxVector4 MultR(const FbxVector4& aDirection) const;

	static FbxAMatrix Translation(const FbxVector4& aTranslation);
	static FbxAMatrix Scaling(const FbxVector4& aScaling);
	// Rotation about one axis (0 X, 1 Y, 2 Z) in degrees.
	static FbxAMatrix AxisRotation(int anAxis, double aDegrees);

	bool operator==(const FbxAMatrix& aMatrix) const = default;

private:
	std::array<std::array<double, 4>, 4> myData;
};
