# Layer descriptions and object data editor. The suite of the configurable layer description
# takes tests/layers without convert/ and sep3/, whose libraries have suites of their own.
