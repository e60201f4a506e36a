onetwo
three
four