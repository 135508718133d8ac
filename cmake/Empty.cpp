// Keeps a library valid while its folder holds nothing but headers.
