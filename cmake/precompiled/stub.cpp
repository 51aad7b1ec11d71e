// SPDX-License-Identifier: MIT
// The one source of each target that makes a set of precompiled headers for the others.
