function(embed_resources)
endfunction()
