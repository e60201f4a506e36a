+ Å1200011 ADD      L eax 1	0
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	3
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	4
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	5
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	6
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	7
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	8
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	9
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	10
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	11
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	12
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	13
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	14
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	15
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	16
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	17
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	18
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	19
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	20
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	21
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	22
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	23
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	24
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	25
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	26
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	27
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	28
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	29
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	30
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	31
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	32
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	33
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	34
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	35
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	36
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	37
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	38
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	39
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	40
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	41
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	42
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	43
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	44
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	45
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	46
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	47
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	48
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	49
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	50
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	51
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	52
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	53
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	54
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	55
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	56
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	57
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	58
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	59
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	60
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	61
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	62
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	63
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	64
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	65
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	66
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	67
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	68
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	69
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	70
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	71
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	72
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	73
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	74
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	75
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	76
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	77
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	78
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	79
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	80
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	81
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	82
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	83
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	84
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	85
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	86
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	87
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	88
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	89
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	90
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	91
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	92
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	93
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	94
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	95
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	96
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	97
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	98
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	99
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	100
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	101
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	102
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	103
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	104
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	105
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	106
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	107
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	108
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	109
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	110
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	111
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	112
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	113
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	114
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	115
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	116
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	117
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	118
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	119
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	120
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	121
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	122
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	123
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	124
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	125
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	126
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	127
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	128
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	129
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	130
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	131
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	132
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	133
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	134
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	135
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	136
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	137
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	138
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	139
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	140
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	141
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	142
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	143
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	144
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	145
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	146
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	147
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	148
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	149
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	150
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	151
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	152
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	153
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	154
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	155
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	156
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	157
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	158
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	159
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	160
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	161
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	162
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	163
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	164
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	165
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	166
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	167
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	168
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	169
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	170
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	171
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	172
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	173
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	174
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	175
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	176
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	177
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	178
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	179
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	180
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	181
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	182
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	183
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	184
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	185
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	186
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	187
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	188
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	189
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	190
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	191
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	192
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	193
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	194
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	195
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	196
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	197
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	198
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	199
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	200
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	201
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	202
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	203
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	204
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	205
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	206
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	207
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	208
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	209
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	210
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	211
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	212
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	213
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	214
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	215
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	216
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	217
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	218
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	219
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	220
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	221
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	222
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	223
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	224
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	225
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	226
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	227
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	228
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	229
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	230
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	231
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	232
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	233
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	234
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	235
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	236
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	237
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	238
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	239
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	240
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	241
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	242
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	243
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	244
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	245
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	246
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	247
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	248
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	249
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	250
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	251
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	252
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	253
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	254
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	255
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	256
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	257
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	258
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	259
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	260
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	261
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	262
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	263
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	264
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	265
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	266
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	267
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	268
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	269
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	270
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	271
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	272
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	273
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	274
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	275
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	276
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	277
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	278
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	279
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	280
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	281
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	282
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	283
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	284
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	285
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	286
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	287
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	288
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	289
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	290
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	291
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	292
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	293
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	294
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	295
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	296
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	297
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	298
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	299
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	300
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	301
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	302
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	303
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	304
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	305
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	306
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	307
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	308
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	309
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	310
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	311
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	312
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	313
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	314
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	315
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	316
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	317
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	318
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	319
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	320
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	321
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	322
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	323
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	324
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	325
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	326
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	327
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	328
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	329
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	330
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	331
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	332
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	333
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	334
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	335
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	336
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	337
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	338
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	339
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	340
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	341
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	342
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	343
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	344
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	345
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	346
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	347
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	348
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	349
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	350
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	351
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	352
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	353
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	354
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	355
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	356
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	357
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	358
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	359
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	360
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	361
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	362
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	363
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	364
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	365
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	366
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	367
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	368
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	369
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	370
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	371
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	372
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	373
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	374
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	375
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	376
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	377
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	378
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	379
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	380
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	381
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	382
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	383
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	384
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	385
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	386
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	387
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	388
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	389
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	390
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	391
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	392
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	393
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	394
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	395
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	396
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	397
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	398
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	399
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	400
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	401
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	402
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	403
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	404
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	405
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	406
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	407
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	408
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	409
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	410
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	411
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	412
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	413
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	414
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	415
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	416
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	417
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	418
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	419
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	420
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	421
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	422
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	423
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	424
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	425
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	426
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	427
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	428
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	429
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	430
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	431
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	432
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	433
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	434
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	435
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	436
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	437
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	438
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	439
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	440
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	441
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	442
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	443
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	444
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	445
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	446
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	447
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	448
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	449
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	450
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	451
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	452
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	453
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	454
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	455
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	456
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	457
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	458
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	459
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	460
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	461
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	462
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	463
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	464
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	465
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	466
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	467
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	468
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	469
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	470
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	471
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	472
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	473
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	474
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	475
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	476
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	477
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	478
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	479
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	480
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	481
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	482
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	483
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	484
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	485
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	486
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	487
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	488
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	489
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	490
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	491
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	492
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	493
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	494
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	495
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	496
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	497
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	498
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	499
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	500
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	501
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	502
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	503
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	504
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	505
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	506
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	507
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	508
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	509
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	510
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	511
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	512
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	513
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	514
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	515
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	516
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	517
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	518
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	519
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	520
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	521
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	522
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	523
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	524
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	525
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	526
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	527
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	528
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	529
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	530
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	531
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	532
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	533
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	534
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	535
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	536
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	537
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	538
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	539
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	540
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	541
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	542
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	543
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	544
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	545
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	546
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	547
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	548
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	549
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	550
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	551
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	552
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	553
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	554
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	555
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	556
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	557
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	558
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	559
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	560
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	561
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	562
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	563
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	564
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	565
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	566
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	567
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	568
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	569
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	570
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	571
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	572
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	573
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	574
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	575
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	576
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	577
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	578
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	579
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	580
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	581
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	582
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	583
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	584
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	585
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	586
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	587
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	588
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	589
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	590
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	591
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	592
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	593
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	594
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	595
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	596
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	597
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	598
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	599
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	600
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	601
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	602
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	603
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	604
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	605
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	606
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	607
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	608
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	609
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	610
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	611
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	612
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	613
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	614
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	615
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	616
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	617
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	618
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	619
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	620
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	621
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	622
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	623
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	624
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	625
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	626
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	627
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	628
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	629
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	630
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	631
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	632
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	633
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	634
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	635
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	636
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	637
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	638
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	639
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	640
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	641
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	642
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	643
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	644
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	645
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	646
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	647
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	648
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	649
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	650
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	651
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	652
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	653
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	654
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	655
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	656
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	657
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	658
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	659
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	660
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	661
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	662
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	663
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	664
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	665
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	666
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	667
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	668
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	669
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	670
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	671
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	672
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	673
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	674
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	675
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	676
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	677
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	678
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	679
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	680
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	681
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	682
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	683
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	684
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	685
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	686
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	687
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	688
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	689
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	690
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	691
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	692
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	693
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	694
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	695
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	696
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	697
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	698
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	699
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	700
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	701
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	702
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	703
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	704
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	705
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	706
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	707
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	708
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	709
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	710
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	711
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	712
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	713
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	714
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	715
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	716
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	717
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	718
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	719
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	720
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	721
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	722
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	723
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	724
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	725
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	726
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	727
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	728
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	729
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	730
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	731
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	732
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	733
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	734
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	735
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	736
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	737
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	738
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	739
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	740
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	741
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	742
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	743
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	744
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	745
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	746
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	747
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	748
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	749
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	750
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	751
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	752
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	753
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	754
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	755
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	756
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	757
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	758
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	759
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	760
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	761
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	762
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	763
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	764
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	765
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	766
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	767
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	768
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	769
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	770
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	771
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	772
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	773
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	774
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	775
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	776
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	777
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	778
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	779
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	780
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	781
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	782
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	783
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	784
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	785
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	786
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	787
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	788
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	789
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	790
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	791
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	792
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	793
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	794
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	795
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	796
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	797
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	798
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	799
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	800
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	801
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	802
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	803
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	804
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	805
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	806
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	807
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	808
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	809
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	810
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	811
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	812
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	813
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	814
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	815
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	816
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	817
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	818
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	819
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	820
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	821
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	822
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	823
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	824
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	825
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	826
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	827
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	828
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	829
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	830
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	831
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	832
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	833
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	834
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	835
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	836
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	837
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	838
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	839
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	840
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	841
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	842
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	843
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	844
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	845
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	846
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	847
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	848
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	849
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	850
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	851
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	852
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	853
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	854
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	855
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	856
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	857
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	858
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	859
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	860
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	861
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	862
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	863
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	864
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	865
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	866
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	867
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	868
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	869
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	870
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	871
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	872
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	873
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	874
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	875
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	876
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	877
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	878
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	879
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	880
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	881
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	882
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	883
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	884
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	885
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	886
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	887
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	888
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	889
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	890
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	891
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	892
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	893
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	894
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	895
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	896
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	897
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	898
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	899
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	900
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	901
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	902
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	903
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	904
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	905
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	906
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	907
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	908
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	909
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	910
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	911
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	912
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	913
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	914
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	915
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	916
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	917
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	918
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	919
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	920
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	921
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	922
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	923
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	924
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	925
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	926
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	927
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	928
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	929
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	930
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	931
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	932
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	933
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	934
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	935
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	936
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	937
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	938
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	939
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	940
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	941
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	942
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	943
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	944
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	945
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	946
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	947
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	948
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	949
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	950
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	951
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	952
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	953
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	954
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	955
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	956
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	957
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	958
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	959
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	960
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	961
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	962
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	963
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	964
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	965
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	966
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	967
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	968
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	969
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	970
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	971
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	972
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	973
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	974
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	975
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	976
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	977
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	978
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	979
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	980
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	981
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	982
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	983
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	984
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	985
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	986
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	987
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	988
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	989
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	990
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	991
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	992
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	993
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	994
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	995
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	996
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	997
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	998
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	999
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1000
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1001
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1002
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1003
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1004
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1005
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1006
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1007
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1008
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1009
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1010
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1011
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1012
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1013
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1014
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1015
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1016
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1017
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1018
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1019
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1020
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1021
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1022
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1023
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1024
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1025
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1026
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1027
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1028
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1029
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1030
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1031
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1032
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1033
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1034
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1035
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1036
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1037
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1038
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1039
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1040
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1041
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1042
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1043
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1044
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1045
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1046
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1047
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1048
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1049
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1050
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1051
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1052
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1053
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1054
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1055
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1056
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1057
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1058
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1059
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1060
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1061
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1062
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1063
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1064
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1065
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1066
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1067
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1068
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1069
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1070
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1071
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1072
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1073
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1074
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1075
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1076
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1077
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1078
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1079
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1080
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1081
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1082
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1083
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1084
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1085
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1086
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1087
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1088
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1089
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1090
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1091
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1092
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1093
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1094
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1095
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1096
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1097
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1098
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1099
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1100
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1101
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1102
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1103
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1104
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1105
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1106
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1107
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1108
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1109
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1110
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1111
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1112
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1113
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1114
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1115
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1116
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1117
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1118
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1119
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1120
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1121
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1122
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1123
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1124
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1125
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1126
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1127
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1128
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1129
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1130
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1131
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1132
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1133
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1134
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1135
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1136
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1137
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1138
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1139
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1140
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1141
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1142
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1143
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1144
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1145
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1146
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1147
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1148
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1149
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1150
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1151
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1152
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1153
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1154
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1155
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1156
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1157
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1158
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1159
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1160
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1161
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1162
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1163
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1164
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1165
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1166
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1167
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1168
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1169
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1170
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1171
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1172
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1173
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1174
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1175
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1176
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1177
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1178
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1179
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1180
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1181
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1182
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1183
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1184
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1185
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1186
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1187
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1188
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1189
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1190
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1191
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1192
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1193
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1194
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1195
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1196
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1197
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1198
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1199
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1200
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1201
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1202
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1203
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1204
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1205
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1206
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1207
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1208
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1209
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1210
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1211
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1212
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1213
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1214
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1215
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1216
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1217
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1218
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1219
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1220
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1221
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1222
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1223
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1224
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1225
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1226
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1227
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1228
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1229
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1230
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1231
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1232
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1233
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1234
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1235
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1236
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1237
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1238
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1239
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1240
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1241
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1242
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1243
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1244
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1245
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1246
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1247
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1248
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1249
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1250
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1251
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1252
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1253
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1254
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1255
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1256
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1257
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1258
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1259
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1260
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1261
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1262
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1263
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1264
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1265
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1266
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1267
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1268
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1269
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1270
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1271
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1272
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1273
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1274
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1275
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1276
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1277
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1278
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1279
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1280
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1281
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1282
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1283
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1284
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1285
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1286
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1287
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1288
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1289
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1290
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1291
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1292
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1293
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1294
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1295
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1296
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1297
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1298
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1299
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1300
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1301
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1302
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1303
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1304
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1305
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1306
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1307
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1308
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1309
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1310
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1311
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1312
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1313
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1314
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1315
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1316
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1317
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1318
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1319
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1320
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1321
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1322
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1323
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1324
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1325
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1326
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1327
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1328
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1329
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1330
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1331
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1332
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1333
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1334
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1335
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1336
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1337
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1338
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1339
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1340
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1341
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1342
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1343
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1344
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1345
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1346
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1347
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1348
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1349
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1350
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1351
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1352
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1353
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1354
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1355
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1356
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1357
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1358
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1359
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1360
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1361
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1362
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1363
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1364
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1365
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1366
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1367
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1368
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1369
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1370
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1371
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1372
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1373
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1374
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1375
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1376
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1377
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1378
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1379
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1380
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1381
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1382
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1383
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1384
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1385
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1386
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1387
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1388
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1389
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1390
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1391
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1392
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1393
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1394
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1395
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1396
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1397
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1398
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1399
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1400
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1401
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1402
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1403
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1404
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1405
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1406
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1407
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1408
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1409
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1410
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1411
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1412
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1413
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1414
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1415
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1416
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1417
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1418
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1419
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1420
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1421
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1422
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1423
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1424
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1425
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1426
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1427
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1428
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1429
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1430
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1431
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1432
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1433
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1434
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1435
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1436
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1437
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1438
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1439
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1440
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1441
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1442
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1443
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1444
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1445
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1446
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1447
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1448
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1449
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1450
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1451
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1452
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1453
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1454
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1455
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1456
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1457
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1458
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1459
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1460
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1461
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1462
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1463
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1464
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1465
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1466
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1467
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1468
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1469
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1470
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1471
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1472
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1473
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1474
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1475
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1476
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1477
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1478
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1479
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1480
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1481
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1482
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1483
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1484
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1485
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1486
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1487
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1488
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1489
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1490
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1491
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1492
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1493
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1494
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1495
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1496
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1497
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1498
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1499
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1500
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1501
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1502
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1503
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1504
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1505
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1506
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1507
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1508
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1509
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1510
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1511
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1512
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1513
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1514
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1515
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1516
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1517
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1518
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1519
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1520
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1521
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1522
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1523
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1524
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1525
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1526
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1527
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1528
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1529
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1530
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1531
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1532
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1533
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1534
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1535
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1536
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1537
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1538
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1539
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1540
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1541
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1542
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1543
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1544
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1545
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1546
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1547
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1548
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1549
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1550
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1551
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1552
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1553
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1554
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1555
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1556
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1557
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1558
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1559
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1560
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1561
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1562
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1563
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1564
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1565
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1566
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1567
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1568
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1569
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1570
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1571
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1572
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1573
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1574
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1575
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1576
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1577
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1578
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1579
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1580
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1581
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1582
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1583
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1584
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1585
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1586
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1587
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1588
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1589
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1590
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1591
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1592
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1593
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1594
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1595
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1596
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1597
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1598
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1599
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1600
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1601
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1602
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1603
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1604
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1605
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1606
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1607
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1608
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1609
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1610
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1611
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1612
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1613
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1614
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1615
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1616
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1617
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1618
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1619
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1620
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1621
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1622
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1623
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1624
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1625
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1626
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1627
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1628
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1629
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1630
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1631
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1632
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1633
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1634
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1635
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1636
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1637
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1638
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1639
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1640
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1641
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1642
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1643
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1644
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1645
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1646
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1647
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1648
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1649
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1650
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1651
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1652
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1653
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1654
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1655
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1656
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1657
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1658
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1659
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1660
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1661
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1662
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1663
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1664
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1665
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1666
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1667
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1668
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1669
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1670
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1671
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1672
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1673
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1674
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1675
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1676
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1677
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1678
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1679
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1680
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1681
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1682
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1683
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1684
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1685
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1686
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1687
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1688
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1689
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1690
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1691
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1692
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1693
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1694
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1695
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1696
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1697
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1698
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1699
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1700
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1701
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1702
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1703
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1704
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1705
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1706
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1707
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1708
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1709
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1710
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1711
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1712
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1713
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1714
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1715
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1716
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1717
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1718
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1719
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1720
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1721
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1722
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1723
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1724
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1725
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1726
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1727
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1728
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1729
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1730
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1731
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1732
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1733
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1734
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1735
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1736
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1737
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1738
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1739
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1740
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1741
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1742
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1743
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1744
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1745
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1746
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1747
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1748
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1749
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1750
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1751
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1752
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1753
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1754
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1755
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1756
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1757
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1758
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1759
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1760
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1761
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1762
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1763
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1764
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1765
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1766
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1767
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1768
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1769
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1770
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1771
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1772
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1773
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1774
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1775
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1776
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1777
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1778
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1779
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1780
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1781
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1782
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1783
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1784
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1785
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1786
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1787
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1788
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1789
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1790
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1791
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1792
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1793
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1794
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1795
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1796
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1797
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1798
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1799
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1800
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1801
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1802
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1803
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1804
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1805
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1806
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1807
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1808
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1809
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1810
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1811
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1812
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1813
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1814
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1815
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1816
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1817
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1818
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1819
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1820
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1821
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1822
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1823
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1824
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1825
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1826
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1827
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1828
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1829
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1830
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1831
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1832
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1833
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1834
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1835
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1836
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1837
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1838
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1839
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1840
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1841
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1842
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1843
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1844
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1845
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1846
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1847
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1848
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1849
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1850
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1851
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1852
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1853
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1854
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1855
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1856
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1857
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1858
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1859
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1860
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1861
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1862
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1863
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1864
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1865
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1866
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1867
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1868
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1869
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1870
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1871
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1872
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1873
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1874
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1875
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1876
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1877
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1878
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1879
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1880
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1881
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1882
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1883
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1884
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1885
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1886
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1887
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1888
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1889
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1890
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1891
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1892
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1893
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1894
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1895
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1896
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1897
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1898
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1899
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1900
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1901
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1902
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1903
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1904
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1905
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1906
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1907
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1908
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1909
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1910
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1911
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1912
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1913
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1914
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1915
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1916
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1917
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1918
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1919
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1920
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1921
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1922
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1923
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1924
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1925
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1926
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1927
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1928
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1929
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1930
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1931
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1932
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1933
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1934
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1935
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1936
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1937
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1938
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1939
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1940
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1941
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1942
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1943
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1944
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1945
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1946
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1947
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1948
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1949
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1950
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1951
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1952
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1953
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1954
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1955
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1956
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1957
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1958
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1959
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1960
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1961
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1962
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1963
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1964
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1965
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1966
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1967
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1968
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1969
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1970
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1971
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1972
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1973
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1974
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1975
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1976
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1977
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1978
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1979
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1980
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1981
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1982
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1983
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1984
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1985
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1986
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1987
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1988
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1989
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1990
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1991
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1992
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1993
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1994
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1995
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1996
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1997
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1998
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	1999
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2000
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2001
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2002
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2003
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2004
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2005
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2006
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2007
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2008
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2009
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2010
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2011
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2012
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2013
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2014
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2015
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2016
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2017
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2018
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2019
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2020
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2021
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2022
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2023
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2024
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2025
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2026
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2027
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2028
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2029
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2030
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2031
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2032
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2033
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2034
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2035
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2036
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2037
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2038
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2039
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2040
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2041
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2042
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2043
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2044
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2045
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2046
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2047
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2048
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2049
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2050
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2051
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2052
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2053
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2054
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2055
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2056
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2057
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2058
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2059
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2060
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2061
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2062
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2063
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2064
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2065
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2066
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2067
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2068
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2069
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2070
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2071
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2072
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2073
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2074
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2075
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2076
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2077
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2078
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2079
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2080
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2081
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2082
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2083
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2084
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2085
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2086
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2087
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2088
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2089
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2090
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2091
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2092
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2093
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2094
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2095
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2096
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2097
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2098
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	2099
+ í1200011 JMP            L$9	
