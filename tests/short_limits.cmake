# Read by ctest after the discovered tests. Destroying the service must not wait out a stalled
# fetch's limits (two minutes there): a few seconds at most.
set_tests_properties(HttpTest.DestroyingTheServiceStopsAStalledFetch PROPERTIES TIMEOUT 15)
